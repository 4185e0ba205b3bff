/*
 * Spells numbers and strings as PDF text at the end of a growing byte buffer. Each operator asks
 * Room for the most bytes it can need, writes through the pointer and passes the new end to EndAt.
 * That pointer holds only until the next call of Room, which may move the storage. Singles below
 * 10000 take a short way through whole thousandths; larger ones and doubles go through Rounded and
 * DecimalDigits.
 */
#include "pdf/pdf_syntax.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "common/decimal_digits.h"
#include "common/error.h"
#include "common/numbers.h"

namespace velmora {
namespace {

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;
// The lowest int64_t takes 19 digits and a sign.
constexpr size_t kLongestInteger = 20;
// The largest double has 309 digits before the point; a sign, the point and three decimals still
// fit.
constexpr size_t kLongestFixedDouble = 320;

constexpr std::array<uint32_t, kPdfDecimals + 1> kPowersOfTen = {1, 10, 100, 1000};
// Below this, thousandths have at most the seven digits of a single, and no two of them share a single.
constexpr float kThousandthsLimit = 10000;

double Rounded(double value, int decimals) {
    if (!std::isfinite(value)) throw Error(ErrorCode::Overflow);
    char text[kLongestFixedDouble];
    const char* end = std::to_chars(text, std::end(text), value, std::chars_format::fixed, decimals).ptr;
    return Val(std::string_view(text, end));
}

// The product of a single and a small power of ten is exact in a double, so a half is seen as a half.
uint32_t Thousandths(float magnitude, int decimals) {
    const double scaled = static_cast<double>(magnitude) * kPowersOfTen[static_cast<size_t>(decimals)];
    // The magnitude is below 10000, so the scaled value stays below ten million and fits.
    const auto below = static_cast<int32_t>(scaled);
    const double rest = scaled - below;
    // A half goes to the even neighbour: 2.5 stays at 2, and 3.5 becomes 4.
    const bool up = (rest > 0.5) | ((rest == 0.5) & (below % 2 != 0));
    // The result is in thousandths whatever the places: 1.25 to one place is 12.5, rounds to 12
    // and returns 1200.
    return static_cast<uint32_t>(below + up) * kPowersOfTen[static_cast<size_t>(kPdfDecimals - decimals)];
}

char Digit(uint32_t number) {
    return static_cast<char>('0' + number % 10);
}

char* WriteThousandths(char* out, uint32_t thousandths) {
    const uint32_t whole = thousandths / 1000;
    const uint32_t fraction = thousandths % 1000;
    // Rounding can reach five digits: 9999.9 without decimals is 10000.
    if (whole >= 10000) *out++ = Digit(whole / 10000);
    if (whole >= 1000) *out++ = Digit(whole / 1000);
    if (whole >= 100) *out++ = Digit(whole / 100);
    if (whole >= 10) *out++ = Digit(whole / 10);
    *out++ = Digit(whole);
    // Leaving here protects the zeros of a whole number such as 100 from the trimming below, which
    // stops at the fraction's last digit that is not zero.
    if (fraction == 0) return out;

    *out++ = '.';
    *out++ = Digit(fraction / 100);
    *out++ = Digit(fraction / 10);
    *out++ = Digit(fraction);
    while (out[-1] == '0') --out;
    return out;
}

}  // namespace

PdfBuffer& PdfBuffer::operator<<(std::string_view text) {
    // Names are a few bytes long, for which a loop beats a call.
    char* out = Room(text.size());
    for (const char c : text) *out++ = c;
    return EndAt(out);
}

PdfBuffer& PdfBuffer::operator<<(int64_t number) {
    char* out = Room(kLongestInteger);
    return EndAt(std::to_chars(out, out + kLongestInteger, number).ptr);
}

PdfBuffer& PdfBuffer::operator<<(ToStr<float> number) {
    const float magnitude = std::fabs(number.value);
    // The negated test also sends NaN to Rounded, which throws; converting it to an integer would
    // be undefined.
    if (!(magnitude < kThousandthsLimit)) {
        const float rounded = ToSingle(Rounded(number.value, number.decimals));
        return *this << DecimalDigits::FromDouble(rounded, kSingleDigits).Text(".");
    }
    const uint32_t thousandths = Thousandths(magnitude, number.decimals);
    char* out = Room(kLongestInteger);
    // A value such as -0.0004 rounds to nothing and is written as "0", without a sign.
    if (number.value < 0 && thousandths != 0) *out++ = '-';
    return EndAt(WriteThousandths(out, thousandths));
}

PdfBuffer& PdfBuffer::operator<<(ToStr<double> number) {
    return *this
           << DecimalDigits::FromDouble(Rounded(number.value, number.decimals), kDoubleDigits).Text(".");
}

PdfBuffer& PdfBuffer::operator<<(ToPdfStr string) {
    // At worst each character needs a backslash.
    char* out = Room(2 * string.text.size());
    for (const char c : string.text) {
        if (c == '\\' || c == '(' || c == ')') *out++ = '\\';
        *out++ = c;
    }
    return EndAt(out);
}

}  // namespace velmora
