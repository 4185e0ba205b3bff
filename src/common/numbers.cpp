/*
 * Converts doubles to integers, singles and text, and text to doubles, by rules that depend on
 * neither the locale nor the processor's rounding mode. ToLong and ToInteger share one rounding
 * template, and both PointText overloads share one formatter. A result out of range is thrown as
 * Overflow, except that MulDivRound answers -1 and Val gives infinity.
 */
#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/code_page.h"
#include "common/error.h"

namespace velmora {
namespace {

template <typename Integer>
Integer RoundTo(double value) {
    // Not nearbyint: that follows the processor's rounding mode, which belongs to the host.
    double rounded = std::floor(value);
    const double rest = value - rounded;
    // 2.5 has the even floor 2 and stays there; 3.5 has the odd floor 3 and becomes 4; -2.5 has
    // the floor -3, whose fmod is -1, and becomes -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2) != 0)) rounded += 1;
    using Limits = std::numeric_limits<Integer>;
    // The test is negated so that NaN, which fails both comparisons, is thrown too; casting it
    // would be undefined.
    if (!(rounded >= Limits::min() && rounded <= Limits::max())) throw Error(ErrorCode::Overflow);
    return static_cast<Integer>(rounded);
}

std::string GeneralText(double value, int digits) {
    if (!std::isfinite(value)) throw Error(ErrorCode::Overflow);
    // Takes in negative zero, which to_chars would write as "-0".
    if (value == 0) return "0";
    char buffer[32];
    char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, digits).ptr;
    std::replace(buffer, end, 'e', 'E');
    return {buffer, end};
}

// Whether a number that a double cannot hold is too large, and not too small.
bool IsHuge(std::string_view number) {
    // With an exponent its sign decides. Without one, a nonzero digit before the point means too
    // large; when there is no point, find gives npos and such a digit anywhere counts.
    const size_t e = number.find_first_of("eE");
    if (e != std::string_view::npos) return number[e + 1] != '-';
    return number.find_first_of("123456789") < number.find('.');
}

}  // namespace

int32_t ToLong(double value) {
    return RoundTo<int32_t>(value);
}

int16_t ToInteger(double value) {
    return RoundTo<int16_t>(value);
}

float ToSingle(double value) {
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) throw Error(ErrorCode::Overflow);
    return static_cast<float>(value);
}

int32_t MulDivRound(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    // Two 32-bit factors cannot overflow 64 bits, and widening c first keeps abs defined for the
    // lowest 32-bit value.
    const int64_t product = int64_t{a} * b;
    const int64_t divisor = std::abs(int64_t{c});
    // Works on magnitudes so that halves go away from zero on both sides: 7 × 1 / 2 is (7 + 1) / 2
    // = 4, and -7 × 1 / 2 gives -4.
    const int64_t magnitude = (std::abs(product) + divisor / 2) / divisor;
    if (magnitude > std::numeric_limits<int32_t>::max()) return -1;
    return static_cast<int32_t>((product < 0) != (c < 0) ? -magnitude : magnitude);
}

double Val(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // from_chars would also take "inf", "nan" and a second sign.
    if (text.find_first_of("0123456789.") != 0) return 0;

    double value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves the value alone when it fails, so a number too small for a double stays 0.
    if (status == std::errc::result_out_of_range && IsHuge({text.data(), end})) {
        value = std::numeric_limits<double>::infinity();
    }
    return negative && value != 0 ? -value : value;
}

double Val(std::wstring_view text) {
    return Val(ToAnsi(text));
}

std::string PointText(double value) {
    return GeneralText(value, 15);
}

std::string PointText(float value) {
    return GeneralText(value, 7);
}

}  // namespace velmora
