// The rounding rules, and numbers inside codes and settings, which use a point in every locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr double kCentimetresPerInch = 2.54;

// To the nearest integer, halves to even. A result out of range, or NaN, is the overflow error.
int32_t ToLong(double value);
int16_t ToInteger(double value);
// Out of range is the overflow error.
float ToSingle(double value);

// a × b / c to the nearest integer, halves away from zero; -1 when c is 0 or the result leaves 32 bits.
int32_t MulDivRound(int32_t a, int32_t b, int32_t c);

// The number reader: skips leading blanks and takes the longest leading part that forms a number, else 0.
// A number too large for a double reads as infinity, which the conversions above refuse.
double Val(std::string_view text);
double Val(std::wstring_view text);

// At most 15 significant digits of a double and 7 of a single: "2", "0.5", "1E-05".
std::string PointText(double value);
std::string PointText(float value);

}  // namespace velmora
