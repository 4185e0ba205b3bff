#include "win32/services/windows_messages.h"

#include <optional>

#include "win32/modal_scope.h"

namespace velmora {
namespace {

constexpr DWORD kMillisecondsBetweenRuns = 5;

thread_local DWORD t_lastRun = 0;

// The answer of a box that could not be shown, or that went with its owner.
Answer AnswerOfNobody(BoxStyle style) {
    switch (static_cast<UINT>(style) & MB_TYPEMASK) {
        case MB_OK: return Answer::Ok;
        case MB_YESNO: return Answer::No;
        default: return Answer::Cancel;
    }
}

}  // namespace

Answer WindowsMessages::Show(const std::wstring& text, BoxStyle style, const std::wstring& title) {
    const HWND owner = GetActiveWindow();
    const ModalScope modal(owner);
    const int button = MessageBoxW(owner, text.c_str(), title.c_str(), static_cast<UINT>(style));
    switch (button) {
        case IDRETRY:
        case IDYES:
        case IDNO: return static_cast<Answer>(button);
        case IDOK: return style == BoxStyle::OkCancel ? Answer::Ok : AnswerOfNobody(style);
        default: return AnswerOfNobody(style);
    }
}

void WindowsMessages::Beep() {
    MessageBeep(MB_OK);
}

void WindowsMessageQueue::Run() {
    std::optional<int> exitCode;
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        if (message.message == WM_QUIT) {
            exitCode = static_cast<int>(message.wParam);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Only now, or the loop above would find it again and again.
    if (exitCode) PostQuitMessage(*exitCode);
    t_lastRun = GetTickCount();
}

void WindowsMessageQueue::RunIfDue() {
    // The tick count is coarse, but reading it costs no system call.
    if (GetTickCount() - t_lastRun >= kMillisecondsBetweenRuns) Run();
}

}  // namespace velmora
