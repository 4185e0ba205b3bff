// Finding windows, real keys and mouse input, and looking at the screen. Any thread may use these, on the
// windows of any program. Whatever is not found throws, which fails the test.
//
//   const HWND dialog = WaitForWindow(L"Buscar");
//   Type(L"Bancos");
//   Press('B', VK_MENU);
//   Click(Child(dialog, L"Cancelar"));
//   WaitUntilGone(dialog);
//   Screenshot("found.png");
//
// Input is followed by a Pump(): on the window's own thread it has then been handled, so a key that opens a
// modal dialog needs a Meanwhile. On another thread it has only been queued: wait for its effect.
#pragma once

#include <string>
#include <vector>

#include "win32/handles.h"

namespace velmora::e2e {

// Visible top-level windows, the frontmost first.
std::vector<HWND> VisibleWindows();
// The frontmost visible window whose title begins so; null when there is none.
HWND WindowTitled(const std::wstring& title);
HWND WaitForWindow(const std::wstring& title);
// Until it is destroyed or hidden.
void WaitUntilGone(HWND window);
// Posts the close button's command, and waits until the window is gone.
void Close(HWND window);
// Posts WM_CLOSE to every window that the user could close now.
void AskWindowsToClose();
void Activate(HWND window);

// Descendants at any depth in the order of creation, of one class or of all.
std::vector<HWND> Children(HWND parent, const std::wstring& className = {});
// The descendant with that caption; "&" is ignored.
HWND Child(HWND parent, const std::wstring& caption);
// The control with the keyboard focus on that window's thread.
HWND FocusIn(HWND window);
std::wstring ClassOf(HWND window);
std::wstring TextOf(HWND window);
void SetText(HWND window, const std::wstring& text);

// Keys go to the active window.
void Press(WORD key, WORD modifier = 0, WORD secondModifier = 0);
void Type(const std::wstring& text);

// Points are in the window's client area.
void MoveMouse(HWND window, POINT point);
// MOUSEEVENTF_LEFTDOWN and the like; `data` is the wheel's turn.
void MouseEvent(DWORD flags, int data = 0);
void Click(HWND window, POINT point);
void Click(HWND window);
void Drag(HWND window, POINT from, POINT to);
// Moves the pointer on the display itself, as the user's hand does, so that the window under it sees the
// mouse arrive and stay.
void Hover(HWND window, POINT point);

// For a Meanwhile: waits for the system's save dialog and chooses that file, or cancels when the name is
// empty. Gives the name that the dialog proposed.
std::wstring AnswerSaveDialog(const std::wstring& file);

// The whole screen, as a PNG in the current folder.
void Screenshot(const std::string& file);

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colours;  // Row by row from the top.

    COLORREF At(int x, int y) const { return colours.at(y * width + x); }
    size_t Count(COLORREF colour) const;
    bool operator==(const Pixels&) const = default;
};

// The client area as it is on the screen now.
Pixels Capture(HWND window);

}  // namespace velmora::e2e
