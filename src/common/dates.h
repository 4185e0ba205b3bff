// Dates as hosts hold them: days since 30 December 1899, with the time of day as the fraction.
#pragma once

#include <string>

namespace velmora {

struct CivilTime {
    int year, month, day;
    int hour, minute, second;
    int weekday;  // 0 is Sunday.
};

// A date outside the years 100 to 9999 is the overflow error.
void RequireDate(double date);
// To the nearest second.
CivilTime ToCivil(double date);

// The present moment, cut to the whole second.
double NowToTheSecond();
// The present moment in the locale's general form.
std::wstring NowText();

}  // namespace velmora
