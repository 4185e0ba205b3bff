// The members of _Paginor as data, for late binding. The rows are made from the IDL.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "velmora_printer.h"

namespace velmora {

inline constexpr size_t kMostParameters = 7;

struct Parameter {
    std::wstring_view name;
    VARTYPE type = VT_EMPTY;  // VT_SAFEARRAY is an array of variants.
    bool byReference = false;
    bool optional = false;
};

struct Member {
    std::wstring_view name;
    DISPID id;
    WORD kind;  // One of the DISPATCH_ flags.
    VARTYPE result;
    size_t parameterCount;
    std::array<Parameter, kMostParameters> parameters;
    // Takes the address of each argument, then that of the result.
    HRESULT (*call)(_Paginor& object, void* const* addresses);
};

std::span<const Member> Members();

}  // namespace velmora
