#include "win32/com/icon_window.h"

#include "win32/com/icon_view.h"
#include "win32/com/resource_ids.h"
#include "win32/module.h"

namespace velmora {

// Windows' own static control does the painting, so no code of ours runs for this window.
bool IconWindow::Create(HWND parent) {
    Destroy();
    m_picture.Reset(LoadBitmapW(ModuleInstance(), MAKEINTRESOURCEW(IDB_CONTROL)));
    m_window = CreateWindowExW(WS_EX_NOPARENTNOTIFY, L"Static", nullptr,
                               WS_CHILD | WS_CLIPSIBLINGS | SS_BITMAP | SS_REALSIZECONTROL, 0, 0, 0, 0,
                               parent, nullptr, ModuleInstance(), nullptr);
    if (!m_window) return false;
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SendMessageW(m_window, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_picture.Get()));
    return true;
}

void IconWindow::Destroy() {
    if (const HWND window = Handle()) DestroyWindow(window);
    m_window = nullptr;
    m_picture.Reset();
}

void IconWindow::Place(const RECT& position, const RECT& clip) {
    const HWND window = Handle();
    if (!window) return;
    const int side = MulDiv(kIconTwips, GetDeviceCaps(WindowDc().Get(), LOGPIXELSX), kTwipsPerInch);
    SetWindowPos(window, nullptr, position.left, position.top, side, side, SWP_NOZORDER | SWP_NOACTIVATE);

    const RECT whole{position.left, position.top, position.left + side, position.top + side};
    RECT shown{};
    IntersectRect(&shown, &whole, &clip);
    const bool clipped = !EqualRect(&shown, &whole);
    OffsetRect(&shown, -position.left, -position.top);
    // The window takes the region over.
    SetWindowRgn(window, clipped ? CreateRectRgnIndirect(&shown) : nullptr, TRUE);
}

HWND IconWindow::Handle() const {
    // The handle of a window that went with its parent may be another window's by now.
    const bool ours =
        m_window && GetWindowLongPtrW(m_window, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this);
    return ours ? m_window : nullptr;
}

}  // namespace velmora
