/*
 * Makes the preview's surface and windows for the core, and starts another program whose id later
 * serves to bring its window forward.
 */
#include "win32/services/windows_preview.h"

#include "common/error.h"
#include "win32/forms/preview_dialogs.h"
#include "win32/forms/preview_form.h"
#include "win32/services/gdi_surface.h"

namespace velmora {

std::shared_ptr<PreviewSurface> WindowsPreview::MakeSurface() {
    return std::make_shared<GdiSurface>();
}

std::shared_ptr<PreviewView> WindowsPreview::MakePreview() {
    return MakePreviewForm();
}

std::shared_ptr<FindView> WindowsPreview::MakeFindDialog() {
    return MakeFindForm();
}

std::shared_ptr<GoToView> WindowsPreview::MakeGoToDialog() {
    return MakeGoToForm();
}

uint32_t WindowsPreview::StartTask(const std::wstring& path) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION task{};
    // The path goes in as the application name, so blanks in it need no quotes and PATH is not
    // searched.
    if (!CreateProcessW(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &task))
        throw Error(ErrorCode::FileNotFound, path);
    // Closing the handles does not end the program; only its id is kept.
    const UniqueHandle process(task.hProcess), thread(task.hThread);
    return task.dwProcessId;
}

void WindowsPreview::ActivateTask(uint32_t id) {
    // Each call goes on from the window found last, over the top-level windows, until one fits.
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, nullptr, nullptr));) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process != id || !IsWindowVisible(window)) continue;
        // The asynchronous call does not wait for the other program, which may be busy.
        if (IsIconic(window)) ShowWindowAsync(window, SW_RESTORE);
        SetForegroundWindow(window);
        return;
    }
    throw Error(ErrorCode::InvalidArgument);
}

}  // namespace velmora
