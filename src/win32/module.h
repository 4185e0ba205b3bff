// The library itself: its instance, and the count of what keeps it loaded.
#pragma once

#include <atomic>
#include <string>

#include "win32/handles.h"

namespace velmora {

// The module that this code is linked into.
HINSTANCE ModuleInstance();
std::wstring ModulePath();

// Every COM object and every window holds one.
class ModuleLock : Pinned {
public:
    ModuleLock() { Acquire(); }
    ~ModuleLock() { Release(); }

    static void Acquire() { ++s_count; }
    static void Release() { --s_count; }
    static bool AnyHeld() { return s_count > 0; }

private:
    static inline std::atomic<long> s_count;
};

}  // namespace velmora
