// Some hosts unmask floating-point exceptions or change the rounding. Our amounts must not depend on that.
#pragma once

#include <xmmintrin.h>

#include <cstdint>

#include "win32/handles.h"

namespace velmora {

// Exceptions masked, rounding to nearest and at least double precision, until the end of the scope.
class StandardFloatMode : Pinned {
public:
    StandardFloatMode() : m_sse(_mm_getcsr()) {
        asm volatile("fnstcw %0" : "=m"(m_x87));
        if (!HostIsStandard()) Load(kX87Standard, kSseStandard);
    }
    ~StandardFloatMode() {
        if (!HostIsStandard()) Load(m_x87, m_sse);
    }

private:
    static constexpr uint16_t kX87Standard = 0x027F;
    static constexpr uint16_t kX87Modes = 0x0E3F;  // Extended precision is as good as double.
    static constexpr unsigned kSseStandard = 0x1F80;
    static constexpr unsigned kSseModes = 0xFFC0;

    bool HostIsStandard() const {
        return (m_x87 & kX87Modes) == (kX87Standard & kX87Modes) && (m_sse & kSseModes) == kSseStandard;
    }

    // A pending x87 exception would be raised as soon as it is unmasked.
    static void Load(uint16_t x87, unsigned sse) {
        asm volatile("fnclex; fldcw %0" : : "m"(x87) : "memory");
        _mm_setcsr(sse);
    }

    unsigned m_sse;
    uint16_t m_x87;
};

}  // namespace velmora
