// One argument of a late-bound call, in the form that the member's slot takes.
#pragma once

#include "win32/com/members.h"
#include "win32/handles.h"

namespace velmora {

class Argument : Pinned {
public:
    ~Argument() {
        if (m_ownsText) SysFreeString(m_value.bstrVal);
    }

    // `source` is null when the caller gave nothing. The result is a dispatch error if the value won't do.
    HRESULT Bind(const Parameter& parameter, VARIANT* source);
    // Null for an omitted argument that goes by reference, so that the slot uses its default.
    void* Address() const { return m_address; }
    // Gives the caller's variable the new value, if there is a variable and the member changed the value.
    void WriteBack();

private:
    HRESULT Coerce(const Parameter& parameter, VARIANT given);

    VARIANT m_value{};
    void* m_address = nullptr;
    bool m_ownsText = false;
    VARIANT* m_variable = nullptr;
    LONGLONG m_bitsBefore = 0;
};

}  // namespace velmora
