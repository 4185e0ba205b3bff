// Our own writing and reading of numbers, held against the system's, and amounts as the control stores them.
#include <cmath>
#include <random>

#include "common/code_page.h"
#include "common/error.h"
#include "document/number_format.h"
#include "e2e/support/e2e_test.h"
#include "win32/services/windows_locale.h"

namespace velmora::e2e {
namespace {

// The same number held twice, once for our code and once for the system call. Both start from one
// value, so results that differ come from the formatting.
struct Sample {
    Variant ours;
    Value theirs;
};

template <typename T>
Sample Of(T value) {
    return {value, value};
}

// Amounts of every size and type, with many halves and nines among their last digits.
std::vector<Sample> Samples() {
    std::vector<Sample> samples;
    // A fixed seed and a plain modulo give the same amounts on every run, so a failure can be
    // repeated.
    std::mt19937_64 random(1);
    for (int64_t limit = 10; limit <= 100'000'000'000'000; limit *= 10) {
        for (int i = 0; i < 24; ++i) {
            // With a limit of 1000 the first pass takes 999, which the next line turns into 995.
            // At scale 2 that is 9.95, which gains an integer digit when rounded to one decimal.
            // The next two passes give 500 and 0.
            int64_t digits = i == 0 ? limit - 1 : i == 1 ? limit / 2 : i == 2 ? 0 : random() % limit;
            if (i % 3 == 0) digits += 5 - digits % 10;
            const bool negative = random() % 2 && digits != 0;
            const uint8_t scale = random() % 5;
            samples.push_back(Of(Decimal{negative, 0, static_cast<uint64_t>(digits), scale}));
            // Decimal keeps its sign apart from its digits, so the number turns negative only
            // after that sample is stored. Currency counts ten-thousandths and ignores the scale:
            // 12345 is 1.2345.
            if (negative) digits = -digits;
            samples.push_back(Of(Currency{digits}));
            samples.push_back(Of(digits / std::pow(10.0, scale)));
            // A float is sure to hold only six decimal digits, and nine fit in an int32_t, hence
            // the two limits.
            if (limit <= 1'000'000) samples.push_back(Of(static_cast<float>(digits / std::pow(10.0, scale))));
            if (limit <= 1'000'000'000) samples.push_back(Of(static_cast<int32_t>(digits)));
        }
    }
    return samples;
}

// A negative value that rounds to zero keeps its sign, in theirs as in ours.
std::string Expected(const UniqueBstr& theirs) {
    return theirs ? ToAnsi(theirs.Get()) : "";
}

class FormattingInAnyLocale : public testing::Test {
protected:
    // A refusal becomes nullopt, so it can be compared with a failed system call. Exceptions other
    // than Error still fail the test.
    std::optional<double> Read(const std::wstring& text) const {
        try {
            return ToDouble(ToAnsi(text), symbols);
        } catch (const Error&) {
            return std::nullopt;
        }
    }

    const NumberSymbols symbols = WindowsLocale().Symbols();
};

TEST_F(FormattingInAnyLocale, FixedDecimals) {
    constexpr int kYes = -1, kNo = 0;
    for (Sample& sample : Samples()) {
        for (const int decimals : {-1, 0, 1, 2, 3, 6}) {
            const DecimalDigits number = ToDigits(sample.ours, symbols);
            DecimalDigits rounded = number;
            // This copy only shows whether rounding adds an integer digit, as when 999.995 with
            // two decimals becomes 1000.00. FormatNumber below gets the unrounded number and must
            // round it itself.
            rounded.Round(decimals < 0 ? symbols.defaultDecimals : decimals);
            for (const int grouped : {kNo, kYes}) {
                // Wine groups before it rounds, and writes 999.999 as 1000.00.
                if (grouped && rounded.IntegerDigits() > number.IntegerDigits()) continue;
                UniqueBstr theirs;
                ASSERT_EQ(VarFormatNumber(&sample.theirs, decimals, kYes, kNo, grouped, 0, theirs.Put()),
                          S_OK);
                ASSERT_EQ(FormatNumber(number, decimals, grouped, symbols), Expected(theirs))
                    << ToAnsi(sample.theirs.Text());
            }
        }
    }
}

TEST_F(FormattingInAnyLocale, Patterns) {
    for (Sample& sample : Samples()) {
        const double size = std::abs(sample.theirs.Double());
        for (std::wstring pattern : {L"#", L"#0", L"#000", L"##.", L"#,###", L"###.##", L"##0.00", L"#.0#",
                                     L"##,###.##", L"###,###,##0.00", L"#,0.000", L"#.#,#"}) {
            // With no decimals Wine drops the carry from below 1, and writes 0.95 as 0.
            const bool whole = pattern.find(L'.') >= pattern.size() - 1;
            // find returns npos when there is no point, so "#" and "##." both count as having no
            // decimals.
            if (whole && size >= 0.5 && size < 1) continue;
            UniqueBstr theirs;
            ASSERT_EQ(VarFormat(&sample.theirs, pattern.data(), 0, 0, 0, theirs.Put()), S_OK);
            // In the pattern a point is the decimal sign and a comma the grouping sign in any
            // locale. Only the result uses the locale's symbols.
            ASSERT_EQ(FormatPattern(ToDigits(sample.ours, symbols), ToAnsi(pattern), symbols),
                      Expected(theirs))
                << ToAnsi(sample.theirs.Text() + L" in " + pattern);
        }
    }
}

TEST_F(FormattingInAnyLocale, PlainTextBothWays) {
    auto samples = Samples();
    for (const double number : {1e14, 1e15, 1e-4, 1e-5, 1e100, 0.1 + 0.2, 1 / 3.0})
        samples.push_back(Of(number));
    for (const Sample& sample : samples) {
        const std::wstring theirs = sample.theirs.Text();
        ASSERT_EQ(ToText(sample.ours, symbols), ToAnsi(theirs));
        // The system's text is read back and compared digit by digit with the original value. For
        // 1 / 3.0 this holds only if ToDigits stops at the same digit as the text does. The fixed
        // "." keeps the locale out of the comparison.
        ASSERT_EQ(ToDigits(ToAnsi(theirs), symbols).Text("."), ToDigits(sample.ours, symbols).Text("."))
            << ToAnsi(theirs);
    }
}

TEST_F(FormattingInAnyLocale, NumericText) {
    for (const wchar_t* text :
         {L"",    L" ",    L" 12 ", L"\t5",  L"5\r\n", L"5\xA0", L"007",   L"1,5", L"1.5", L".5",  L",5",
          L"5.",  L"5,",   L"1,,2", L"1..2", L"1.2.3", L"1,2,3", L"1 000", L"-5",  L"5-",  L"+5",  L"5+",
          L"--5", L"-5-",  L"(5)",  L"(5",   L"- 5",   L"$5",    L"5$",    L"$-5", L"-$5", L"5 €", L"€5",
          L"1e3", L"1E-2", L"1e+2", L"1e",   L"e1",    L"1e400", L"5%",    L"12a", L"-",   L".",   L"$"}) {
        double theirs = 0;
        const bool read =
            SUCCEEDED(VarR8FromStr(const_cast<wchar_t*>(text), LOCALE_USER_DEFAULT, 0, &theirs));
        // The verdict must match as well as the value: 1e400 is too large for a double, so both
        // sides have to refuse it. EXPECT lets the remaining texts run after a mismatch.
        EXPECT_EQ(Read(text), read ? std::optional(theirs) : std::nullopt) << ToUtf8(text);
    }
    // Wine reads an amount in the other locale's notation as 1.2345. A refusal is better than a wrong figure.
    EXPECT_EQ(Read(DecimalComma() ? L"1,234.5" : L"1.234,5"), std::nullopt);
}

using Formatting = ControlTest;

// Wine does not scale by these commas, so it cannot check them.
TEST_F(Formatting, ACommaAfterTheLastDigitOrBeforeThePointDividesByAThousandInAnyLocale) {
    BeginWithoutHeader(control);
    control.Call("LF");
    // One comma divides by a thousand and two by a million: 1234567 becomes 1,234.6, and the
    // largest Currency, 922337203685477.5807, becomes 922,337,203.6855. The -1 becomes -0.001,
    // which leaves only its sign because # writes no zero.
    control.Call("PrintUSING", L"###, #,###,.# ####,###,###,,.#### | ###,",
                 Array(1234, 1234567, Currency{INT64_MAX}, -1));
    // These nineteen digits do not fit in a double, so the division has to be done on the decimal
    // digits to end in .7850.
    control.Call("Using", L"####################,.0000", Decimal{false, 0, 1234567890123456785, 0});
    control.Call("Using", L"#,##0,,", Currency{-12'345'678'900'000});
    control.Call("LF");
    control.Call("Using", L"#,##0, mil", 1234567);
    control.Call("PrintUSING", L"#,##0, mil", Array(1234567));
    EXPECT_THAT(EndAndReadPages(control),
                ElementsAre(Local(L" ^95\r\n   1^95  1,234.6^95    922,337,203.6855^95  ^95 ^80   -^81^95\r\n"
                                  L"     1234567890123456.7850^95 -1,235^95\r\n"
                                  L" 1,235 mil^95 1,235^95 mil\r\n")));

    EXPECT_TRUE(control.Call("SAVE_PDF", L"mil.pdf").Bool());
    // The layout option pads with a varying number of spaces, so tr squeezes each run to one.
    EXPECT_THAT(OutputOf("pdftotext -layout mil.pdf - | tr -s ' '"),
                HasSubstr(ToUtf8(Local(L"\n1,235 mil 1,235 mil\n"))));
}

TEST_F(Formatting, ANegativeAmountThatRoundsToZeroKeepsItsSignInAnyLocale) {
    BeginWithoutHeader(control);
    control.Call("LF");
    control.Call("PrnNum", -0.001, 6, 2);
    control.Call("PrnNum", Currency{-49}, 6, 2);
    control.Call("PrnNum2Str", -0.001, 6, 5);
    control.Call("Using", L"#0.00", -0.001);
    control.Call("Using", L"#0.00", Decimal{true, 0, 4, 3});
    // The second amount is a zero marked negative, and it prints without a sign. Only an amount
    // that is not zero before rounding keeps its minus.
    control.Call("PrintUSING", L"#.## #.##", Array(-0.004, Decimal{true, 0, 0, 2}));
    EXPECT_THAT(EndAndReadPages(control),
                ElementsAre(Local(L" ^95\r\n^80 -0.00^95^81^80 -0.00^95^81 -0.00^95-0.00^95-0.00^95"
                                  L"^80-.00^81^95 0.00^95\r\n")));
}

}  // namespace
}  // namespace velmora::e2e
