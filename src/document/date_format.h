// Dates as report text, in thirteen fixed Spanish forms.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

inline constexpr int16_t kDateRunTogether = 7;  // "050306"
inline constexpr int16_t kDateWithSlashes = 8;  // "05/03/06"

// Day 0 stands for no date. A format that does not exist gets a message and an empty text.
std::string Date2Str(double date, int16_t format);

// Form 1 is "Sep", 2 "Septiembre", 3 "SEPTIEMBRE"; any other is the name padded to ten characters.
std::string Mes2Str(int month, int16_t form);

std::string TwoDigits(int number);

}  // namespace velmora
