#include "win32/forms/window_class.h"

#include "win32/module.h"
//
#include <commctrl.h>

namespace velmora {
namespace {

constexpr const wchar_t* kName = L"VelmoraForm";

struct Registration {
    Registration() {
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);

        WNDCLASSW description{};
        description.lpfnWndProc = DefWindowProcW;
        description.hInstance = ModuleInstance();
        description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        description.lpszClassName = kName;
        RegisterClassW(&description);
    }
    // Windows leaves a library's classes registered when it unloads the library.
    ~Registration() { UnregisterClassW(kName, ModuleInstance()); }
};

}  // namespace

const wchar_t* FormWindowClass() {
    static const Registration registration;
    return kName;
}

}  // namespace velmora
