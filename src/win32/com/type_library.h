// The type library inside this module. It is read from the file, so it is there without registration too.
#pragma once

#include "win32/handles.h"

namespace velmora {

// Null when it cannot be loaded.
ComPtr<ITypeLib> LoadOwnTypeLibrary() noexcept;
HRESULT LoadOwnTypeInfo(REFGUID type, ITypeInfo** info) noexcept;

}  // namespace velmora
