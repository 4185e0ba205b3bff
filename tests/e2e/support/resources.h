// What the process holds now, for finding leaks.
#pragma once

namespace velmora::e2e {

int GdiObjects();
// Windows, menus, icons and cursors.
int UserObjects();
// Files, registry keys, events and the like.
int KernelHandles();
// In all of the process's heaps.
int HeapBlocks();

}  // namespace velmora::e2e
