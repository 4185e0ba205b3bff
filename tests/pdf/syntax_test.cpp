/*
 * Tests the lowest layer of the output, the spelling of numbers and the ASCII85 encoding, without
 * a writer or a file.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>

#include "common/error.h"
#include "pdf/ascii85.h"
#include "pdf/pdf_syntax.h"

namespace velmora {
namespace {

using namespace std::string_literals;

std::string Spelled(auto value) {
    PdfBuffer buffer;
    return std::string((buffer << value).Text());
}

TEST(PdfSyntax, NumbersAreRoundedToEvenAndHaveNoExponent) {
    // 0.0625 and 0.1875 are exact ties and go to the even digit, 0.062 and 0.188. Tiny negatives
    // lose their sign, and 12345.678 keeps only seven significant digits.
    const std::pair<float, std::string> singles[] = {
        {595.2f, "595.2"},        {842, "842"},       {-12.3456f, "-12.346"},    {0.0004f, "0"},
        {-0.0004f, "0"},          {0.0625f, "0.062"}, {0.1875f, "0.188"},        {9999.999f, "9999.999"},
        {12345.678f, "12345.68"}, {1e7f, "10000000"}, {-1.5e10f, "-15000000000"}};
    for (const auto& [value, text] : singles) EXPECT_EQ(Spelled(ToStr(value)), text);
    EXPECT_EQ(Spelled(ToStr(0.125f, 2)), "0.12");
    EXPECT_EQ(Spelled(ToStr(9999.999f, 2)), "10000");
    EXPECT_EQ(Spelled(ToStr(1.0 / 3)), "0.333");
    EXPECT_EQ(Spelled(ToStr(1e15)), "1000000000000000");
    // NaN and infinity have no spelling as a PDF number, so they must throw.
    EXPECT_THROW(Spelled(ToStr(NAN)), Error);
    EXPECT_THROW(Spelled(ToStr(HUGE_VAL)), Error);
}

TEST(PdfSyntax, TheIntegerShortcutAgreesWithTheCLibrary) {
    // Stepping through the bit patterns tests 2048 values between each two powers of two, so small
    // numbers are covered as densely as large ones.
    for (auto bits = std::bit_cast<uint32_t>(1e-4f); bits < std::bit_cast<uint32_t>(1e4f); bits += 4096) {
        const auto value = std::bit_cast<float>(bits);
        char printed[32];
        std::snprintf(printed, sizeof printed, "%.3f", value);
        std::string expected = printed;
        // printf always leaves a point, so the search finds something even in "0.000", which
        // shrinks to "0." and then "0".
        expected.erase(expected.find_last_not_of('0') + 1);
        if (expected.back() == '.') expected.pop_back();
        ASSERT_EQ(Spelled(ToStr(value)), expected);
    }
}

TEST(PdfSyntax, Ascii85) {
    // Four zero bytes shorten to "z", but only as a full group. A rest of n bytes gives n + 1
    // characters: one zero byte is "!!", and seven bytes make 5 + 4.
    const std::pair<std::string, std::string> cases[] = {{"", "~>"},
                                                         {"\0\0\0\0\0\0\0\0"s, "zz~>"},
                                                         {"\0"s, "!!~>"},
                                                         {"\0\0\0\0\0"s, "z!!~>"},
                                                         {"\xFF\xFF\xFF\xFF", "s8W-!~>"},
                                                         {"Hola ya", "88i<Q+F.A~>"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(ToASCII85(bytes), text);
}

}  // namespace
}  // namespace velmora
