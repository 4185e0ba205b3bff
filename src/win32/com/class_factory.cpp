// The exports through which COM creates controls and unloads the library.
#include "common/error.h"
#include "velmora_printer.h"
#include "win32/com/com_object.h"
#include "win32/com/control.h"
#include "win32/services/windows_platform.h"

namespace velmora {
namespace {

class ClassFactory final : public ComObject<IClassFactory> {
public:
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer && iid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
        return Guarded([&] {
            InstallWindowsPlatform();
            ComPtr<IUnknown> control;
            Routine{kPaginor, "UserControl_Initialize"}.Step(10, [&] { control = CreateControl(outer); });
            return control ? control->QueryInterface(iid, out) : E_FAIL;
        });
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        lock ? ModuleLock::Acquire() : ModuleLock::Release();
        return S_OK;
    }
};

}  // namespace
}  // namespace velmora

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    using namespace velmora;
    if (!out) return E_POINTER;
    *out = nullptr;
    if (clsid != CLSID_Paginor) return CLASS_E_CLASSNOTAVAILABLE;
    return Guarded([&] { return ComPtr<IClassFactory>(new ClassFactory)->QueryInterface(iid, out); });
}

STDAPI DllCanUnloadNow() {
    return velmora::ModuleLock::AnyHeld() ? S_FALSE : S_OK;
}
