/*
 * Finds windows, sends input and reads pixels. Searches collect window handles from Windows into a
 * list and then filter it, and the waiting functions repeat such a check until it holds. Keys and
 * mouse events enter the system's input, not a chosen window's queue, so they reach whatever is
 * active or under the pointer; callers must bring the right window forward first. Hover and
 * Screenshot run outside programs that work on the display itself.
 */
#include "e2e/support/desktop.h"

#include <dlgs.h>

#include <algorithm>
#include <stdexcept>

#include "common/code_page.h"
#include "e2e/support/programs.h"
#include "e2e/support/waiting.h"

namespace velmora::e2e {
namespace {

BOOL CALLBACK Collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    // TRUE asks Windows to go on to the next window.
    return TRUE;
}

std::wstring WithoutMnemonic(std::wstring caption) {
    std::erase(caption, L'&');
    return caption;
}

// Asks nothing of the window's thread, which may be busy.
std::wstring TitleOf(HWND window) {
    wchar_t title[512]{};
    InternalGetWindowText(window, title, std::size(title));
    return title;
}

void SendKey(WORD key, DWORD flags) {
    // Press passes 0 for a modifier that is not wanted.
    if (!key) return;
    // This range holds the paging keys, the arrows, Insert and Delete. Without the flag they would
    // count as keys of the numeric keypad.
    if (key >= VK_PRIOR && key <= VK_DELETE) flags |= KEYEVENTF_EXTENDEDKEY;
    keybd_event(key, MapVirtualKeyW(key, MAPVK_VK_TO_VSC), flags, 0);
}

}  // namespace

std::vector<HWND> VisibleWindows() {
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    // The taskbar stays open, so counting it would keep a wait for an empty desktop from ever
    // ending.
    std::erase_if(windows, [](HWND w) { return !IsWindowVisible(w) || ClassOf(w) == L"Shell_TrayWnd"; });
    return windows;
}

HWND WindowTitled(const std::wstring& title) {
    for (const HWND window : VisibleWindows()) {
        if (TitleOf(window).starts_with(title)) return window;
    }
    return nullptr;
}

HWND WaitForWindow(const std::wstring& title) {
    HWND window = nullptr;
    WaitUntil("the window " + ToUtf8(title), [&] { return (window = WindowTitled(title)) != nullptr; });
    // Answered only once its thread reads messages again, by when the window is active and has the focus.
    SendMessageW(window, WM_NULL, 0, 0);
    return window;
}

void WaitUntilGone(HWND window) {
    // The title is read before the wait starts, while the window can still give it. A destroyed
    // handle counts as not visible.
    WaitUntil("the end of the window " + ToUtf8(TitleOf(window)), [&] { return !IsWindowVisible(window); });
}

void Close(HWND window) {
    // Posted, not sent, so a window that answers with a modal question does not hold up this
    // thread here.
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    WaitUntilGone(window);
}

void AskWindowsToClose() {
    for (const HWND window : VisibleWindows()) {
        // A disabled window is usually waiting behind a modal dialog. The dialog is closed first,
        // and its owner gets its turn when the caller asks again.
        if (IsWindowEnabled(window)) PostMessageW(window, WM_CLOSE, 0, 0);
    }
}

void Activate(HWND window) {
    SetForegroundWindow(window);
    WaitUntil("an active window", [&] { return GetForegroundWindow() == window; });
}

std::vector<HWND> Children(HWND parent, const std::wstring& className) {
    std::vector<HWND> windows;
    EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows,
                  [&](HWND w) { return !className.empty() && !EqualIgnoringCase(ClassOf(w), className); });
    return windows;
}

HWND Child(HWND parent, const std::wstring& caption) {
    for (const HWND child : Children(parent)) {
        // Both sides lose their "&", so "&Cancelar" is found as "Cancelar". The first match in the
        // list wins.
        if (WithoutMnemonic(TextOf(child)) == WithoutMnemonic(caption)) return child;
    }
    throw std::runtime_error("no control " + ToUtf8(caption) + " in " + ToUtf8(TitleOf(parent)));
}

HWND FocusIn(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // GetFocus would see only the calling thread; this works for another program's windows. The
    // result is null when nothing there has the focus.
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256]{};
    GetClassNameW(window, name, std::size(name));
    return name;
}

std::wstring TextOf(HWND window) {
    // The messages are sent directly because GetWindowText cannot read a control of another
    // process. The extra character is for the terminator, which the second resize drops: "Buscar"
    // needs 7 and ends as 6.
    std::wstring text(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0) + 1, L'\0');
    text.resize(SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

void SetText(HWND window, const std::wstring& text) {
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Press(WORD key, WORD modifier, WORD secondModifier) {
    // Modifiers go down before the key and come up after it, in reverse: Ctrl, Shift, S down, then
    // S, Shift, Ctrl up.
    for (const WORD down : {modifier, secondModifier, key}) SendKey(down, 0);
    for (const WORD up : {key, secondModifier, modifier}) SendKey(up, KEYEVENTF_KEYUP);
    Pump();
}

void Type(const std::wstring& text) {
    for (const wchar_t character : text) {
        for (const DWORD direction : {0, KEYEVENTF_KEYUP}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            // The UTF-16 unit itself is sent, with no virtual key, so the text does not depend on
            // the keyboard layout.
            input.ki.wScan = character;
            input.ki.dwFlags = KEYEVENTF_UNICODE | direction;
            SendInput(1, &input, sizeof input);
        }
    }
    Pump();
}

void MoveMouse(HWND window, POINT point) {
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
    Pump();
}

void MouseEvent(DWORD flags, int data) {
    mouse_event(flags, 0, 0, data, 0);
    Pump();
}

// The event names its place, because the display may still report where the pointer was a moment ago.
static void ButtonAt(POINT screen, DWORD flags) {
    // Absolute positions divide the screen into 65536 parts, and the added half aims at the middle
    // of the pixel. On a screen 1000 wide, 100 becomes 6586, which maps back to 100.49; without
    // the half it would be 6553, or 99.99, the pixel before.
    const auto fraction = [](LONG at, int side) { return (at * 0x10000 + 0x8000) / GetSystemMetrics(side); };
    mouse_event(flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, fraction(screen.x, SM_CXSCREEN),
                fraction(screen.y, SM_CYSCREEN), 0, 0);
}

void Click(HWND window, POINT point) {
    MoveMouse(window, point);
    // MoveMouse changed only its own copy of the point, so it is still in client coordinates here.
    ClientToScreen(window, &point);
    // Both at once: a scroll bar or a menu does not return from the press until it has seen the release.
    ButtonAt(point, MOUSEEVENTF_LEFTDOWN);
    ButtonAt(point, MOUSEEVENTF_LEFTUP);
    Pump();
}

void Click(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    Click(window, {area.right / 2, area.bottom / 2});
}

void Drag(HWND window, POINT from, POINT to) {
    MoveMouse(window, from);
    // The window may move under the mouse.
    ClientToScreen(window, &to);
    ClientToScreen(window, &from);
    ButtonAt(from, MOUSEEVENTF_LEFTDOWN);
    // Lets a window of this thread take the press before the pointer moves.
    Pump();
    // The desktop window's client area starts at the screen's origin, so a point already in screen
    // coordinates stays as it is.
    MoveMouse(GetDesktopWindow(), to);
    ButtonAt(to, MOUSEEVENTF_LEFTUP);
    Pump();
}

void Hover(HWND window, POINT point) {
    ClientToScreen(window, &point);
    OutputOf("xdotool mousemove " + std::to_string(point.x) + ' ' + std::to_string(point.y));
    Pump();
}

std::wstring AnswerSaveDialog(const std::wstring& file) {
    const HWND dialog = WaitForWindow(L"Grabar a:");
    // The file name is an edit field in one form of the dialog and a combo box in another.
    const HWND name = GetDlgItem(dialog, GetDlgItem(dialog, edt1) ? edt1 : cmb13);
    // Must be read before SetText overwrites it.
    const std::wstring proposed = TextOf(name);
    SetText(name, file);
    PostMessageW(dialog, WM_COMMAND, file.empty() ? IDCANCEL : IDOK, 0);
    WaitUntilGone(dialog);
    return proposed;
}

void Screenshot(const std::string& file) {
    for (const HWND window : VisibleWindows()) {
        // Paints only what is already waiting to be painted; nothing is invalidated.
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    // Wine sends what was painted to the display when a thread waits for messages.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    OutputOf("import -window root '" + file + "'");
}

size_t Pixels::Count(COLORREF colour) const {
    return std::ranges::count(colours, colour);
}

Pixels Capture(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT area{};
    GetClientRect(window, &area);
    BITMAPINFO format{};
    // The negative height puts the top row first, as Pixels expects, and 32 bits a pixel leave no
    // padding between rows.
    format.bmiHeader = {sizeof format.bmiHeader, area.right, -area.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    RGBQUAD* bits = nullptr;
    const UniqueDc copy(CreateCompatibleDC(nullptr));
    const UniqueBitmap bitmap(
        CreateDIBSection(copy.Get(), &format, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0));
    // Declared after the bitmap, so it is destroyed before it, and the bitmap is no longer
    // selected when it is deleted.
    const Selected selected(copy.Get(), bitmap.Get());
    if (!bitmap ||
        !BitBlt(copy.Get(), 0, 0, area.right, area.bottom, WindowDc(window).Get(), 0, 0, SRCCOPY)) {
        throw std::runtime_error("cannot capture the window");
    }
    Pixels pixels{area.right, area.bottom, std::vector<COLORREF>(area.right * area.bottom)};
    // The bitmap owns `bits`, so the colours are copied out before it goes. RGBQUAD stores blue
    // first and COLORREF red, hence the conversion.
    std::transform(bits, bits + pixels.colours.size(), pixels.colours.begin(),
                   [](RGBQUAD quad) { return RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue); });
    return pixels;
}

}  // namespace velmora::e2e
