// IDispatch for _Paginor. ITypeInfo::Invoke cannot serve: it refuses a script's variables, which are
// variants, for typed parameters passed by reference.
#pragma once

#include <span>

#include "velmora_printer.h"

namespace velmora {

// The first name is a member's, the others are its parameters'.
HRESULT FindDispatchIds(std::span<const LPOLESTR> names, DISPID* ids);

// Coerces the arguments, calls the member's slot, and writes back what the member changed.
HRESULT InvokeMember(_Paginor& object, DISPID id, WORD flags, const DISPPARAMS& given, VARIANT* result,
                     UINT* faultyArgument);

}  // namespace velmora
