/*
 * Fixes the exact results of rounding, scaling and conversion between numbers and text, mostly at
 * the limits where a simpler method would differ. The Numbers tests call plain functions. The
 * Values tests use the fixture's locale, because the decimal and thousands symbols decide both
 * what is written and what can be read.
 */
#include "common/numbers.h"

#include <cmath>

#include "common/error.h"
#include "common/variant.h"
#include "support/core_test.h"

namespace velmora {
namespace {

TEST(Numbers, RoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
    // The last value is the largest double below one half: adding 0.5 and cutting off the fraction
    // would give 1.
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},
                                            {-2.5, -2}, {-3.5, -4}, {0.49999999999999994, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(ToLong(value), rounded) << value;
    // Rounding comes before the range check: -32768.5 goes to the even -32768 and fits, while
    // 32767.5 goes to 32768 and does not.
    EXPECT_EQ(ToInteger(-32768.5), -32768);
    EXPECT_THROW(ToInteger(32767.5), Error);
    EXPECT_THROW(ToLong(NAN), Error);
    EXPECT_THROW(ToSingle(1e39), Error);
}

TEST(Numbers, MulDivRoundsHalvesAwayFromZeroOverSixtyFourBits) {
    EXPECT_EQ(MulDivRound(5, 1, 2), 3);
    EXPECT_EQ(MulDivRound(-5, 1, 2), -3);
    // The product, 26399736000, needs more than 32 bits before the division brings it back into
    // range.
    EXPECT_EQ(MulDivRound(99999, 264000, 32768), 805656);
    // A zero divisor and a result that does not fit both give -1, which a caller cannot tell from
    // a true -1.
    EXPECT_EQ(MulDivRound(1, 1, 0), -1);
    EXPECT_EQ(MulDivRound(INT32_MAX, 2, 1), -1);
}

TEST(Numbers, ValTakesTheLongestLeadingNumber) {
    // Reading stops at the first character that cannot continue the number: "3e" has no exponent
    // digits and gives 3, "0x1F" gives its leading 0. Words such as "inf" are no number here,
    // although strtod takes them.
    const std::pair<std::string_view, double> cases[] = {
        {"  12abc", 12}, {"-1.5,2", -1.5}, {".5", 0.5}, {"+7", 7},  {"1E-05", 1e-5}, {"3e", 3},
        {"", 0},         {"To", 0},        {"--1", 0},  {"inf", 0}, {"0x1F", 0},     {"1e-999", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(Val(text), value) << text;
    EXPECT_TRUE(std::isinf(Val("1e999")));
}

using Values = CoreTest;

TEST_F(Values, EveryTypeHasItsExactText) {
    locale.UseDecimalComma();
    // Currency counts ten-thousandths, so -500 is -0,05. The sum 0.1 + 0.2 is stored as
    // 0.30000000000000004, whose last digits must not show.
    const std::pair<Variant, std::string> cases[] = {
        {Empty{}, ""},
        {uint8_t{255}, "255"},
        {INT64_MIN, "-9223372036854775808"},
        {0.1f, "0,1"},
        {0.1 + 0.2, "0,3"},
        {1e15, "1E+15"},
        {Currency{INT64_MAX}, "922337203685477,5807"},
        {Currency{-500}, "-0,05"},
        {Decimal{true, UINT32_MAX, UINT64_MAX, 2}, "-792281625142643375935439503,35"},
        {Date{38781}, "05/03/2006"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ToText(value, locale.symbols), text);
    EXPECT_THROW(ToText(Null{}, locale.symbols), Error);
}

TEST_F(Values, NumericTextIsReadAsTheLocaleWritesIt) {
    // The last number has more digits than a double can hold, so the text must not pass through
    // one.
    const std::pair<std::string, std::string> numbers[] = {
        {" 1,234.50 ", "1234.5"}, {"$-5", "-5"},     {"(12)", "-12"},
        {"12-", "-12"},           {"1.5E3", "1500"}, {"0.0012", "0.0012"},
        {"-0.00", "0"},           {".5", "0.5"},     {"12345678901234567.89", "12345678901234567.89"},
    };
    for (const auto& [text, digits] : numbers) EXPECT_EQ(ToDigits(text, locale.symbols).Text("."), digits);
    // Unlike Val, this reader takes the whole text or nothing: "12abc" is refused instead of
    // giving 12.
    for (const std::string text :
         {"", " ", "abc", "12abc", "1 2", "--1", "(1", ".", "1E", "1.2.3", "1E999"}) {
        EXPECT_THROW(ToDigits(text, locale.symbols), Error) << text;
    }
    locale.UseDecimalComma();
    EXPECT_EQ(ToDigits("1.234,5", locale.symbols).Text("."), "1234.5");
}

}  // namespace
}  // namespace velmora
