// A number as its decimal digits, so that an amount is rounded and written without passing through a double.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/locale.h"

namespace velmora {

class DecimalDigits {
public:
    DecimalDigits() = default;

    // The 96-bit magnitude high:low divided by 10 to the power `scale`.
    static DecimalDigits FromScaled(bool negative, uint32_t high, uint64_t low, int scale);
    static DecimalDigits FromScaled(int64_t value, int scale);
    // The first `significant` digits. NaN and infinity are the overflow error.
    static DecimalDigits FromDouble(double value, int significant);
    // A number as a user of that locale writes it: "1,234.50", "$-5", "(12)", "1E3".
    static std::optional<DecimalDigits> FromText(std::string_view text, const NumberSymbols& symbols);

    bool IsZero() const { return m_count == 0; }
    bool IsNegative() const { return m_negative && !IsZero(); }
    int IntegerDigits() const { return m_point > 0 && !IsZero() ? m_point : 0; }
    // Up to the last one that is not 0.
    int FractionDigits() const { return m_count > m_point && !IsZero() ? m_count - m_point : 0; }

    // The digit worth 10 to the power `power`.
    char Digit(int power) const {
        const int index = m_point - 1 - power;
        return index >= 0 && index < m_count ? m_digits[static_cast<size_t>(index)] : '0';
    }

    // Halves go away from zero.
    void Round(int decimals);
    // Divides by 10 to the power `powers` by moving the point, so no digit is lost.
    void DivideByPowerOfTen(int powers) { m_point -= powers; }

    // Every digit, with no grouping and no exponent.
    std::string Text(std::string_view decimalSymbol) const;

private:
    void Append(char digit);
    void DropTrailingZeros();
    bool ReadMantissa(std::string_view& text, const NumberSymbols& symbols);
    bool ReadExponent(std::string_view& text);

    // The value is 0.d1d2d3... × 10 to the power m_point, and d1 is not 0.
    std::array<char, 40> m_digits{};
    int m_count = 0;
    int m_point = 0;
    bool m_negative = false;
};

}  // namespace velmora
