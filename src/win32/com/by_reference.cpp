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
    : m_wide(variable), m_before(ToAnsi(static_cast<std::wstring&>(m_wide))) {}

TrimmedByRef::~TrimmedByRef() {
    // Each wide character became one byte, so both texts count alike.
    const size_t start = m_before.find(m_value);
    if (start == std::string::npos) return;
    std::wstring& wide = m_wide;
    wide.erase(0, start).resize(m_value.size());
}

}  // namespace velmora
