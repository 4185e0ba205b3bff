#include "win32/modal_scope.h"

namespace velmora {
namespace {

BOOL CALLBACK Collect(HWND window, LPARAM list) noexcept {
    try {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

}  // namespace

std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

ModalScope::ModalScope(HWND spared) : m_disabled(ThreadWindows()) {
    std::erase_if(m_disabled, [&](HWND window) {
        return window == spared || !IsWindowVisible(window) || !IsWindowEnabled(window);
    });
    for (const HWND window : m_disabled) EnableWindow(window, FALSE);
}

void ModalScope::End() {
    if (std::exchange(m_ended, true)) return;
    for (const HWND window : m_disabled) EnableWindow(window, TRUE);
}

}  // namespace velmora
