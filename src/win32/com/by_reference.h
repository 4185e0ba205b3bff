// Temporaries that lend the core a host's variable for one call. When the call is over, each writes the value
// back, but only if the core changed it. A null pointer is an omitted argument.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "win32/handles.h"

namespace velmora {

template <typename Integer>
class ByRef : Pinned {
public:
    using Value = std::conditional_t<sizeof(Integer) == sizeof(int16_t), int16_t, int32_t>;

    ByRef(Integer* variable, int otherwise)
        : m_variable(variable), m_before(static_cast<Value>(variable ? *variable : otherwise)) {}
    ~ByRef() {
        if (m_variable && m_value != m_before) *m_variable = m_value;
    }

    operator Value&() { return m_value; }

private:
    Integer* m_variable;
    Value m_before;
    Value m_value = m_before;
};

class TextByRef : Pinned {
public:
    explicit TextByRef(BSTR* variable);
    ~TextByRef();

    operator std::wstring&() { return m_value; }

private:
    BSTR* m_variable;
    std::wstring m_before;
    std::wstring m_value = m_before;
};

// Report text that the core may cut down. What is left keeps the characters that Windows-1252 lacks.
class TrimmedByRef : Pinned {
public:
    explicit TrimmedByRef(BSTR* variable);
    ~TrimmedByRef();

    operator std::string&() { return m_value; }

private:
    TextByRef m_wide;
    std::string m_before;
    std::string m_value = m_before;
};

}  // namespace velmora
