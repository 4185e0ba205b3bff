/*
 * Loads the type library from the module's own file and looks up single type descriptions in it.
 * Nothing is cached: LoadOwnTypeInfo loads the library anew on each call.
 */
#include "win32/com/type_library.h"

#include "win32/com/boundary.h"
#include "win32/module.h"

namespace velmora {

ComPtr<ITypeLib> LoadOwnTypeLibrary() noexcept {
    ComPtr<ITypeLib> library;
    // REGKIND_NONE loads without registering. A failure shows only as a null library.
    Guarded([&] { return LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, library.Put()); });
    return library;
}

HRESULT LoadOwnTypeInfo(REFGUID type, ITypeInfo** info) noexcept {
    if (!info) return E_POINTER;
    *info = nullptr;
    const auto library = LoadOwnTypeLibrary();
    return library ? library->GetTypeInfoOfGuid(type, info) : TYPE_E_CANTLOADLIBRARY;
}

}  // namespace velmora
