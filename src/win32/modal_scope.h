// Makes a dialog modal to the whole thread, and not just to its owner.
#pragma once

#include <vector>

#include "win32/handles.h"

namespace velmora {

// Disables the thread's visible top-level windows, but for one, until it ends.
class ModalScope : Pinned {
public:
    // A system dialog disables its owner by itself, so there the owner is the window to spare.
    explicit ModalScope(HWND spared);
    ~ModalScope() { End(); }

    // Call it before the dialog goes: were every window still disabled, another program would be activated.
    void End();
    bool Ended() const { return m_ended; }

private:
    std::vector<HWND> m_disabled;
    bool m_ended = false;
};

std::vector<HWND> ThreadWindows();

}  // namespace velmora
