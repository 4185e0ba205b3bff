// Between automation's strings, variants and arrays and the core's.
#pragma once

#include <string>
#include <string_view>

#include "common/variant.h"
#include "win32/handles.h"

namespace velmora {

// A null BSTR is the empty text.
inline std::wstring_view View(BSTR text) {
    return text ? std::wstring_view(text, SysStringLen(text)) : std::wstring_view();
}

UniqueBstr MakeBstr(std::wstring_view text);

// A host's text as report text, composed first.
std::string ReportText(std::wstring_view text);

// The variant at the end of a chain of references to variants.
VARIANT& Innermost(VARIANT& value);
// The bytes that a value of that type takes behind a reference or in an array; 0 for a type we don't handle.
size_t SizeOfValue(VARTYPE type);
// The value with every reference followed. It owns nothing: its string, object or array is still the
// caller's.
VARIANT Borrow(VARIANT value);

Variant FromCom(const VARIANT& value);
// An array that was never given a size has no elements. More than one dimension is the subscript error.
VariantArray FromCom(SAFEARRAY* array);
UniqueVariant ToCom(const Variant& value);

}  // namespace velmora
