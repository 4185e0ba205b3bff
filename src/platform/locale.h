// The user's regional settings.
#pragma once

#include <optional>
#include <string>

namespace velmora {

// The symbols are report text (Windows-1252).
struct NumberSymbols {
    std::string decimal = ".";
    std::string thousands = ",";
    // Digits in each group from the right, in Windows' notation: a final 0 repeats the group before it.
    std::string grouping = "3;0";
    std::string currency = "$";
    int defaultDecimals = 2;
};

// Dates are days since 30 December 1899, with the time of day as the fraction.
class Locale {
public:
    virtual ~Locale() = default;

    virtual NumberSymbols Symbols() = 0;
    // The general form: the short date and, unless it is midnight, the long time.
    virtual std::wstring DateText(double date) = 0;
    virtual std::optional<double> ReadDate(const std::wstring& text) = 0;
};

}  // namespace velmora
