// The control's window on the host's form: its picture, at a fixed size.
#pragma once

#include "win32/handles.h"

namespace velmora {

class IconWindow : Pinned {
public:
    ~IconWindow() { Destroy(); }

    // It starts hidden. False when Windows refuses.
    bool Create(HWND parent);
    void Destroy();
    // At the top left corner of `position`. Both rectangles are in the parent's client area.
    void Place(const RECT& position, const RECT& clip);

    // Null when there is none, as after the host has destroyed its form.
    HWND Handle() const;

private:
    HWND m_window = nullptr;
    UniqueBitmap m_picture;
};

}  // namespace velmora
