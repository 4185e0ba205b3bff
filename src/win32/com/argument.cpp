#include "win32/com/argument.h"

#include <cstring>

#include "win32/com/values.h"

namespace velmora {
namespace {

bool IsMissing(const VARIANT& value) {
    return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

// Numbers and dates become text as the user's regional settings say, like all else in a report.
HRESULT Convert(VARIANT& from, VARTYPE type, VARIANT& to) {
    return VariantChangeTypeEx(&to, &from, LOCALE_USER_DEFAULT, VARIANT_ALPHABOOL, type);
}

// The variable keeps its type. Only a variant that cannot hold the value so takes the parameter's.
void Assign(VARIANT& variable, VARIANT& value) {
    const VARTYPE type = variable.vt & ~VT_BYREF;
    // What the member saw was the object's default property, not the variable.
    if (type == VT_DISPATCH || type == VT_UNKNOWN) return;

    UniqueVariant converted;
    const bool fits = type != VT_EMPTY && SUCCEEDED(Convert(value, type, converted));
    if (!(variable.vt & VT_BYREF)) {
        VariantCopy(&variable, fits ? &converted : &value);
    } else if (fits && type == VT_BSTR) {
        std::swap(*variable.pbstrVal, converted.bstrVal);
    } else if (fits && type == VT_DECIMAL) {
        // The first field may be the type of a variant around it.
        converted.decVal.wReserved = variable.pdecVal->wReserved;
        *variable.pdecVal = converted.Detach().decVal;
    } else if (fits) {
        std::memcpy(variable.byref, &converted.llVal, SizeOfValue(type));
    }
}

}  // namespace

HRESULT Argument::Bind(const Parameter& parameter, VARIANT* source) {
    if (parameter.type == VT_VARIANT) {
        // A copy of a reference still leads the member to the caller's variable.
        m_value = *source;
        m_address = &m_value;
        return S_OK;
    }

    const VARIANT given = source ? Borrow(*source) : VARIANT{};
    if (!source || IsMissing(given)) {
        // Every optional parameter that goes by value defaults to zero.
        m_address = parameter.byReference ? nullptr : &m_value.llVal;
        return parameter.optional ? S_OK : DISP_E_PARAMNOTOPTIONAL;
    }

    m_address = &m_value.llVal;
    if (parameter.type == VT_SAFEARRAY) {
        m_value = given;
        return given.vt & VT_ARRAY ? S_OK : DISP_E_TYPEMISMATCH;
    }

    const HRESULT coerced = Coerce(parameter, given);
    if (parameter.byReference && (source->vt & VT_BYREF)) m_variable = source;
    m_bitsBefore = m_value.llVal;
    return coerced;
}

HRESULT Argument::Coerce(const Parameter& parameter, VARIANT given) {
    // A member frees the string that it replaces, so it gets one of its own.
    const bool needsCopy = parameter.type == VT_BSTR && parameter.byReference;
    if (given.vt == parameter.type && !needsCopy) {
        m_value = given;
        return S_OK;
    }
    const HRESULT converted = Convert(given, parameter.type, m_value);
    m_ownsText = m_value.vt == VT_BSTR;
    if (SUCCEEDED(converted) || converted == DISP_E_OVERFLOW || converted == E_OUTOFMEMORY) return converted;
    return DISP_E_TYPEMISMATCH;
}

void Argument::WriteBack() {
    // A replaced string has another address: the new one is made before the old one is freed.
    if (m_variable && m_value.llVal != m_bitsBefore) Assign(Innermost(*m_variable), m_value);
}

}  // namespace velmora
