#include "win32/com/by_reference.h"

#include "common/code_page.h"
#include "win32/com/values.h"

namespace velmora {

TextByRef::TextByRef(BSTR* variable) : m_variable(variable), m_before(View(variable ? *variable : nullptr)) {}

TextByRef::~TextByRef() {
    if (!m_variable || m_value == m_before) return;
    if (const BSTR text = SysAllocStringLen(m_value.data(), static_cast<UINT>(m_value.size()))) {
        const UniqueBstr replaced(std::exchange(*m_variable, text));
    }
}

TrimmedByRef::TrimmedByRef(BSTR* variable)
    : m_wide(variable), m_before(ReportText(static_cast<std::wstring&>(m_wide))) {}

TrimmedByRef::~TrimmedByRef() {
    const size_t start = m_before.find(m_value);
    if (start == std::string::npos) return;
    // The core cuts only blanks from the ends, and a blank is one unit of the host's text as it is one byte
    // of ours. The host's text keeps its own form of every letter in between.
    std::wstring& wide = m_wide;
    const size_t end = m_before.size() - start - m_value.size();
    if (start + end > wide.size()) return;
    const auto cut = [&](size_t from, size_t count) {
        return ToAnsi(std::wstring_view(wide).substr(from, count));
    };
    if (cut(0, start) != m_before.substr(0, start) ||
        cut(wide.size() - end, end) != m_before.substr(start + m_value.size())) {
        return;
    }
    wide = wide.substr(start, wide.size() - start - end);
}

}  // namespace velmora
