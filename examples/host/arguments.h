// Most members of the control take their arguments by reference. These let a caller pass plain values:
//
//     printer.PrnNum(Ref(Money(1250)), Ref<short>(12), ...);
//     printer.ConfigurarSistema(Text(L"CONTABILIDAD"));
#pragma once

#include <cstdint>
#include <string>

#include "velmora_printer.h"

// The address of a temporary, which lives until the call has returned.
template <typename T>
T* Ref(T&& value) {
    return &value;
}

inline VARIANT_BOOL Flag(bool value) {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

// Currency is exact: it counts ten-thousandths.
inline VARIANT Money(int64_t cents) {
    VARIANT value{};
    value.vt = VT_CY;
    value.cyVal.int64 = cents * 100;
    return value;
}

inline VARIANT Day(WORD year, WORD month, WORD day) {
    SYSTEMTIME time{year, month, 0, day, 0, 0, 0, 0};
    VARIANT value{};
    value.vt = VT_DATE;
    SystemTimeToVariantTime(&time, &value.date);
    return value;
}

class Text {
public:
    explicit Text(const std::wstring& text) : m_text(SysAllocString(text.c_str())) {}
    Text(const Text&) = delete;
    ~Text() { SysFreeString(m_text); }

    operator BSTR() { return m_text; }
    operator BSTR*() { return &m_text; }

private:
    BSTR m_text;
};
