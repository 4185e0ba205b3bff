/*
 * Turns scaled integers, doubles and typed text into a run of digits with the place of the decimal
 * point, then rounds and writes them. The number 1234.50 is held as the digits 12345 with point 4.
 * Trailing zeros are dropped after a number is built or rounded, and zero has no digits at all,
 * which the counting methods and the sign rely on. FromText passes one view through affixes,
 * mantissa, exponent and affixes again; each takes what it knows off the front, and anything left
 * over makes the text no number.
 */
#include "common/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/error.h"
#include "common/text.h"

namespace velmora {
namespace {

// Numeric text has the range of a double.
constexpr int kLargestPoint = 309;
constexpr size_t kLongestNumber = 1000;
constexpr std::string_view kWhiteSpace = " \t\r\n\xA0";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool Take(std::string_view& text, std::string_view prefix) {
    // An empty prefix must not match: with an empty currency symbol, TakeAffixes would loop
    // forever.
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Takes what may stand on either side of the digits: blanks, the currency symbol and signs, which it
// collects.
void TakeAffixes(std::string_view& text, const NumberSymbols& symbols, std::string& signs) {
    while (!text.empty()) {
        if (Take(text, symbols.currency)) continue;
        if (text.find_first_of(kWhiteSpace) != 0) {
            if (text.find_first_of("+-()") != 0) return;
            signs += text.front();
        }
        text.remove_prefix(1);
    }
}

}  // namespace

DecimalDigits DecimalDigits::FromScaled(bool negative, uint32_t high, uint64_t low, int scale) {
    // 96 bits make at most 29 digits.
    char reversed[32];
    int count = 0;
    while (high != 0) {
        // Long division by 10 in 32-bit parts, each remainder passing down to the next part. For
        // high 1 and low 0, which is 2 to the power 64, the first pass yields the last digit, 6.
        const uint64_t middle = uint64_t{high % 10} << 32 | low >> 32;
        const uint64_t bottom = middle % 10 << 32 | (low & 0xFFFFFFFF);
        high /= 10;
        low = middle / 10 << 32 | bottom / 10;
        reversed[count++] = static_cast<char>('0' + bottom % 10);
    }
    for (; low != 0; low /= 10) reversed[count++] = static_cast<char>('0' + low % 10);

    DecimalDigits number;
    number.m_negative = negative;
    number.m_count = count;
    // 12345 with scale 2 has point 3, so 123.45; 5 with scale 3 has point -2, so 0.005.
    number.m_point = count - scale;
    std::reverse_copy(reversed, reversed + count, number.m_digits.begin());
    number.DropTrailingZeros();
    return number;
}

DecimalDigits DecimalDigits::FromScaled(int64_t value, int scale) {
    const auto bits = static_cast<uint64_t>(value);
    // Negated as unsigned, since the lowest int64_t has no positive counterpart.
    return FromScaled(value < 0, 0, value < 0 ? 0 - bits : bits, scale);
}

DecimalDigits DecimalDigits::FromDouble(double value, int significant) {
    if (!std::isfinite(value)) throw Error(ErrorCode::Overflow);
    DecimalDigits number;
    if (value == 0) return number;

    // The offsets below need `significant` to be from 2 to 26: for 1, to_chars writes no decimal
    // point, and above 26 a three-digit exponent may not fit.
    char text[32];  // d.ddde+xx
    const char* end =
        std::to_chars(text, std::end(text), std::fabs(value), std::chars_format::scientific, significant - 1)
            .ptr;
    number.m_digits[0] = text[0];
    std::copy_n(text + 2, significant - 1, number.m_digits.begin() + 1);
    const char* sign = text + significant + 2;
    int exponent = 0;
    // from_chars accepts no plus sign, so the sign is skipped here and applied below.
    std::from_chars(sign + 1, end, exponent);

    number.m_negative = value < 0;
    number.m_count = significant;
    // Scientific form has one digit before the point, this form none: 1.25e+02 gets point 3.
    number.m_point = (*sign == '-' ? -exponent : exponent) + 1;
    number.DropTrailingZeros();
    return number;
}

std::optional<DecimalDigits> DecimalDigits::FromText(std::string_view text, const NumberSymbols& symbols) {
    text = Trim(text);
    if (text.size() > kLongestNumber) return std::nullopt;

    DecimalDigits number;
    std::string signs;
    TakeAffixes(text, symbols, signs);
    if (!number.ReadMantissa(text, symbols) || !number.ReadExponent(text)) return std::nullopt;
    TakeAffixes(text, symbols, signs);

    // Signs from both sides are judged together: "(12)" leaves "()" and "5-" leaves "-", both
    // negative, while "(" alone or "--" is refused.
    number.m_negative = signs == "-" || signs == "()";
    if (!text.empty() || !(number.m_negative || signs.empty() || signs == "+")) return std::nullopt;
    number.DropTrailingZeros();
    // 1E308 has point 309 and passes; 1E309 overflows. Zero passes with any exponent that could be
    // read, having no integer digits.
    if (number.IntegerDigits() > kLargestPoint) throw Error(ErrorCode::Overflow);
    return number;
}

// Thousands symbols are taken anywhere between the first digit and the decimal symbol, whatever
// the grouping: with a comma for that symbol, "1,2,3" is 123.
bool DecimalDigits::ReadMantissa(std::string_view& text, const NumberSymbols& symbols) {
    bool anyDigit = false;
    bool inFraction = false;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            // Leading zeros are not stored, but in the fraction they move the point: "0.05"
            // becomes the digit 5 with point -1.
            const bool leadingZero = text.front() == '0' && IsZero();
            if (!leadingZero) Append(text.front());
            if (leadingZero && inFraction) --m_point;
            if (!leadingZero && !inFraction) ++m_point;
            anyDigit = true;
            text.remove_prefix(1);
        } else if (!inFraction && Take(text, symbols.decimal)) {
            inFraction = true;
        } else if (inFraction || !anyDigit || !Take(text, symbols.thousands)) {
            break;
        }
    }
    return anyDigit;
}

bool DecimalDigits::ReadExponent(std::string_view& text) {
    if (!Take(text, "E") && !Take(text, "e")) return true;
    const bool negative = Take(text, "-");
    if (!negative) Take(text, "+");
    uint16_t exponent = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), exponent);
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    m_point += negative ? -exponent : exponent;
    // An exponent without digits, or above 65535, makes the text no number rather than an
    // overflow.
    return status == std::errc{};
}

void DecimalDigits::Round(int decimals) {
    const int kept = m_point + decimals;
    if (kept >= m_count) return;
    const bool up = Digit(-decimals - 1) >= '5';
    // `kept` is negative when the rounding place lies further left than the first digit; nothing
    // is then kept.
    m_count = std::max(kept, 0);
    if (!up) return DropTrailingZeros();

    while (m_count > 0 && m_digits[static_cast<size_t>(m_count - 1)] == '9') --m_count;
    // Nines that the carry passes become zeros and are dropped. 9.96 to one decimal keeps 99,
    // loses both, and becomes the digit 1 with point 2, which is 10.
    if (m_count > 0) {
        ++m_digits[static_cast<size_t>(m_count - 1)];
    } else {
        Append('1');
        ++m_point;
    }
}

std::string DecimalDigits::Text(std::string_view decimalSymbol) const {
    std::string text = IsNegative() ? "-" : "";
    // Starts no lower than the units, so a fraction gets its "0" in front and zero is written as
    // "0".
    for (int power = std::max(IntegerDigits() - 1, 0); power >= -FractionDigits(); --power) {
        if (power == -1) text += decimalSymbol;
        text += Digit(power);
    }
    return text;
}

void DecimalDigits::Append(char digit) {
    // Digits past the 40th are dropped while ReadMantissa still moves the point, so a long number
    // keeps its magnitude.
    if (m_count < static_cast<int>(m_digits.size())) m_digits[static_cast<size_t>(m_count++)] = digit;
}

void DecimalDigits::DropTrailingZeros() {
    while (m_count > 0 && m_digits[static_cast<size_t>(m_count - 1)] == '0') --m_count;
}

}  // namespace velmora
