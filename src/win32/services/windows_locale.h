// The user's regional settings and local time.
#pragma once

#include "platform/clock.h"
#include "platform/locale.h"

namespace velmora {

class WindowsLocale : public Locale {
public:
    NumberSymbols Symbols() override;
    std::wstring DateText(double date) override;
    std::optional<double> ReadDate(const std::wstring& text) override;
};

class WindowsClock : public Clock {
public:
    double Now() override;
};

}  // namespace velmora
