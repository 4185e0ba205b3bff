// The local date and time.
#pragma once

namespace velmora {

class Clock {
public:
    virtual ~Clock() = default;

    // Days since 30 December 1899; the fraction is the time of day, to the millisecond.
    virtual double Now() = 0;
};

}  // namespace velmora
