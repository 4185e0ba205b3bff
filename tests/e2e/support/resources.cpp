// Wine answers neither GetGuiResources nor GetProcessHandleCount, so each handle that its tables can hold is
// tried.
#include "e2e/support/resources.h"

#include <span>

#include "win32/handles.h"

namespace velmora::e2e {

int GdiObjects() {
    int count = 0;
    for (uintptr_t index = 1; index <= 0xFFFF; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

int UserObjects() {
    int count = 0;
    for (uintptr_t index = 0x20; index < 0x400; index += 2) {
        ICONINFO icon{};
        // An index adds one at most: GetIconInfo is asked only when it is neither a window nor a
        // menu.
        count += IsWindow(reinterpret_cast<HWND>(index)) || IsMenu(reinterpret_cast<HMENU>(index)) ||
                 GetIconInfo(reinterpret_cast<HICON>(index), &icon);
        // GetIconInfo creates bitmaps that its caller must delete, or counting would itself leak
        // GDI objects. The zeroed icon leaves nothing to delete when it was not asked.
        const UniqueBitmap colour(icon.hbmColor), mask(icon.hbmMask);
    }
    return count;
}

int KernelHandles() {
    int count = 0;
    DWORD flags = 0;
    // Kernel handles are multiples of four and their two low bits are ignored, so a step of one
    // would count the same handle four times.
    for (uintptr_t index = 4; index < 0x1000; index += 4)
        count += GetHandleInformation(reinterpret_cast<HANDLE>(index), &flags) != FALSE;
    return count;
}

int HeapBlocks() {
    HANDLE heaps[64];
    int count = 0;
    for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
        // The lock keeps other threads from changing the heap during the walk.
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            count += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
        HeapUnlock(heap);
    }
    return count;
}

}  // namespace velmora::e2e
