#include <cmath>

#include "document/date_format.h"
#include "document/number_format.h"
#include "document_test.h"

namespace velmora {
namespace {

using namespace std::string_literals;

class Formats : public DocumentTest {
protected:
    Formats() { Line(""); }

    void UseDecimalComma() {
        locale.UseDecimalComma();
        Begin();
        Line("");
    }

    std::string Line(std::string_view format, std::vector<Variant> values) {
        return Written([&] { control.PrintUSING(format, {0, values}); });
    }
    using DocumentTest::Line;
};

TEST_F(Formats, AmountsKeepEveryDigitAndRoundHalvesAwayFromZero) {
    const std::pair<Variant, std::string> cases[] = {
        {1.005, "1.01"},
        {-2.675, "-2.68"},
        {0.005, "0.01"},
        {0.0049, "0.00"},
        {-0.001, "-0.00"},
        {999999.995, "1,000,000.00"},
        {1e20, "100,000,000,000,000,000,000.00"},
        {2.675f, "2.68"},
        {Currency{9223372036854775749}, "922,337,203,685,477.57"},
        {Decimal{false, UINT32_MAX, UINT64_MAX, 3}, "79,228,162,514,264,337,593,543,950.34"},
        {"1234.565"s, "1,234.57"},
        {true, "-1.00"},
        {Empty{}, "0.00"},
    };
    const NumberSymbols& symbols = locale.symbols;
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatNumber(ToDigits(value, symbols), 2, true, symbols), text);

    const auto grouped = [](const char* grouping) {
        return FormatNumber(DecimalDigits::FromScaled(123456789, 0), 0, true, {.grouping = grouping});
    };
    EXPECT_EQ(grouped("3;2;0"), "12,34,56,789");
    EXPECT_EQ(grouped("3"), "123456,789");
    EXPECT_EQ(grouped("0;0"), "123456789");
}

TEST_F(Formats, PrnNumFillsItsField) {
    const std::tuple<Variant, NumberField, std::string> cases[] = {
        {0, {.width = 4, .fill = 2}, "      ^95"},
        {0, {.width = 6, .decimals = 2, .printZero = true}, "  0.00^95"},
        {1234567, {.width = 5, .grouped = true}, "#####^95"},
        {-5, {.width = 6, .decimals = 2, .position = 3, .fill = 1}, "  ^80 -5.00 ^95^81"},
    };
    for (const auto& [value, field, text] : cases) {
        EXPECT_EQ(Written([&] { control.PrnNum(value, field); }), text);
        LF();
    }
    control.FF();
    control.PrnNum(-1, {.width = 2});
    EXPECT_EQ(report().CurrentPage(),
              "\xA4"
              "2\r\n\r\n^80-1^95^81");
}

// PrnNum's field is its width, without the fill after it; PrnNum2Str's holds its "$"; PrintUSING's is the
// field's own characters, and Using's the whole picture, literal text included.
TEST_F(Formats, ANumberTooWideForItsFieldDropsItsGroupingAndThenFillsItWithHashes) {
    const std::tuple<Variant, NumberField, std::string> amounts[] = {
        {-1234.5, {.width = 9, .decimals = 2, .grouped = true}, "^80-1,234.50^95^81"},
        {-12345.67, {.width = 9, .decimals = 2, .grouped = true}, "^80-12345.67^95^81"},
        {-1234567.89, {.width = 10, .decimals = 2, .grouped = true, .fill = 1}, "^80########## ^95^81"},
        {1234567.89, {.width = 8, .decimals = 2, .grouped = true}, "########^95"},
        {12345, {.width = 4}, "####^95"},
    };
    for (const auto& [value, field, text] : amounts) {
        EXPECT_EQ(Written([&] { control.PrnNum(value, field); }), text);
        LF();
    }
    EXPECT_EQ(Written([&] { control.PrnNum2Str(-1234.5, 9, 6, 0); }), "$-1234.50^95");
    EXPECT_EQ(Written([&] { control.PrnNum2Str(-1234.5, 8, 5, 0); }), "-1234.50^95");
    EXPECT_EQ(Written([&] { control.PrnNum2Str(-12345, 5, 4, 0); }), "#####^95");
    LF();

    const std::pair<std::string, Variant> pictures[] = {
        {"#,##0.00", -1234.5},     {"$#,##0.00", -1234.5},      {"#,##0 ,mil", 12345},
        {"#,##0, mil", 123456789}, {"#,##0, mil", -1234567890}, {"###", 1234},
    };
    const char* used[] = {"-1234.50", "-$1234.50", "12345 ,mil", "123457 mil", "##########", "###"};
    for (size_t i = 0; i < std::size(pictures); ++i) {
        EXPECT_EQ(Written([&] { control.Using(pictures[i].first, pictures[i].second, 0); }),
                  used[i] + "^95"s);
    }
    LF();
    EXPECT_EQ(Line("Neto: #,##0.00", {-1234.5}), "Neto: ^95^80-1234.50^81^95\r\n");
    EXPECT_EQ(Line("#,##0.00 #,##0, mil", {1234567.891, -123456789}), "########^95 ^80######^81^95 mil\r\n");

    UseDecimalComma();
    EXPECT_EQ(Written([&] { control.PrnNum(-12345.67, {.width = 9, .decimals = 2, .grouped = true}); }),
              "^80-12345,67^95^81");
    EXPECT_EQ(Written([&] { control.Using("#,##0.00", -1234.5, 0); }), "-1234,50^95");
    LF();
    EXPECT_EQ(Line("#,##0.00", {-1234.5}), "^80-1234,50^81^95\r\n");
}

// The "$" is the report's own, whatever currency the locale has: it goes before any digit does, and stays
// wherever there is room for it.
TEST_F(Formats, ANumberTooWideForItsFieldDropsItsCurrencySignAfterItsGrouping) {
    for (const bool decimalComma : {false, true}) {
        if (decimalComma) UseDecimalComma();
        const auto local = [&](std::string text) {
            for (char& c : text) {
                if (decimalComma && (c == '.' || c == ',')) c = c == '.' ? ',' : '.';
            }
            return text + "^95";
        };
        const std::tuple<Variant, int16_t, int16_t, std::string> amounts[] = {
            {-1234.5, 10, 6, "$-1,234.50"},
            {-1234.5, 9, 6, "$-1234.50"},
            {-1234.5, 8, 6, "-1234.50"},
            {-1234.5, 8, 3, "-1234.50"},
            {1234.5, 7, 3, "1234.50"},
            {-1234.5, 7, 6, "#######"},
            {0, 5, 3, "$0.00"},
            {0, 4, 3, "0.00"},
        };
        for (const auto& [value, width, format, text] : amounts) {
            EXPECT_EQ(Written([&] { control.PrnNum2Str(value, width, format, 0); }), local(text))
                << width << ' ' << format;
        }
        LF();

        const std::tuple<std::string, Variant, std::string> pictures[] = {
            {"$$,###.##", 1234.5, " $1234.50"},
            {"$$,###.##", 123456.78, "123456.78"},
            {"$$,###.##", -12345.67, "-12345.67"},
            {"$$,###.##", 1234567.8, "#########"},
            {"$#,###.##", 123456.78, "123456.78"},
            {"$#,###.##", 12345.67, "$12345.67"},
            {"$$###", 12345, "12345"},
            {"$$###", 123456, "#####"},
            {"#,##0.00 $", 12345.5, "12345.50 $"},
            {"#,##0.00 $", 123456.5, "123456.50 "},
        };
        for (const auto& [picture, value, text] : pictures) {
            EXPECT_EQ(Written([&] { control.Using(picture, value, 0); }), local(text)) << picture;
        }
        LF();

        // A "$" before a PrintUSING field is text of the line, not of the field.
        EXPECT_EQ(Line("$#,###.## $####.##", {-1234.5, 123456.78}),
                  local("$^95^80-1234.50^81") + local(" $") + local("#######") + "\r\n");
    }
}

TEST_F(Formats, ANegativeAmountThatRoundsToZeroKeepsItsSign) {
    EXPECT_EQ(Written([&] { control.PrnNum(-0.001, {.width = 6, .decimals = 2}); }), "^80 -0.00^95^81");
    EXPECT_EQ(Written([&] { control.PrnNum2Str(-0.001, 6, 5, 0); }), " -0.00^95");
    EXPECT_EQ(Written([&] { control.Using("#0.00", -0.001, 0); }), "-0.00^95");
    EXPECT_EQ(Line("#.##", {-0.004}), "^80-.00^81^95\r\n");

    // Only a value below zero has a sign, and is red; halves go away from zero.
    const std::tuple<Variant, std::string, std::string> cases[] = {
        {Currency{-49}, "^80 -0.00^95^81", "^80-0.00^81^95"},
        {Currency{-50}, "^80 -0.01^95^81", "^80-0.01^81^95"},
        {Decimal{true, 0, 4, 3}, "^80 -0.00^95^81", "^80-0.00^81^95"},
        {-1e-300, "^80 -0.00^95^81", "^80-0.00^81^95"},
        {-0.001f, "^80 -0.00^95^81", "^80-0.00^81^95"},
        {"-0.001"s, "^80 -0.00^95^81", "^80-0.00^81^95"},
        {Decimal{true, 0, 0, 2}, "  0.00^95", " 0.00^95"},
        {-0.0, "  0.00^95", " 0.00^95"},
    };
    for (const auto& [value, amount, field] : cases) {
        EXPECT_EQ(Written([&] { control.PrnNum(value, {.width = 6, .decimals = 2, .printZero = true}); }),
                  amount);
        LF();
        EXPECT_EQ(Line("#0.00", {value}), field + "\r\n");
    }
    EXPECT_EQ(Line("## #", {-0.4, -0.4}), "^80 -^81^95 ^80-^81^95\r\n");
}

TEST_F(Formats, PrnNum2StrHasSevenFormats) {
    const char* texts[] = {"     -1235", "     -1235", "  -1234.50", " $-1234.50",
                           "    -1,235", " -1,234.50", "$-1,234.50", "     -1235"};
    for (int16_t format = 0; format < 8; ++format) {
        EXPECT_EQ(Written([&] { control.PrnNum2Str(-1234.5, 10, format, 0); }), texts[format] + "^95"s);
    }
}

TEST_F(Formats, DatesHaveThirteenFormats) {
    const char* texts[] = {"05",
                           "03",
                           "Mar",
                           "Marzo",
                           "06",
                           "2006",
                           "050306",
                           "05/03/06",
                           "05/03/2006",
                           "5 de Mar del 2006",
                           "5 de Marzo del 2006",
                           "05 Mar 2006",
                           "Domingo",
                           ""};
    for (int16_t format = 1; format <= 14; ++format) EXPECT_EQ(Date2Str(38781.9, format), texts[format - 1]);
    EXPECT_THAT(messages.Take(), ElementsAre(L"FECHA NO IMPLEMENTADA 14."));
    EXPECT_EQ(Date2Str(0, 14), "");
    EXPECT_EQ(Date2Str(-1.5, 9), "29/12/1899");
    EXPECT_EQ(Mes2Str(9, 3), "SEPTIEMBRE");

    Variant null = Null{}, text = "29/02/2000"s;
    EXPECT_EQ(Written([&] { control.PrnDate(null, 7), control.PrnDate(text, 9); }), "      ^9529/02/2000^95");
    EXPECT_EQ(std::get<int16_t>(null), 0);
}

TEST_F(Formats, PrintUsingLaysOutALine) {
    EXPECT_EQ(Line(R"(\      \ ##,###.##)", {"Sueldo"s, 1234.5}), "Sueldo  ^95  1,234.50^95\r\n");
    EXPECT_EQ(Line("Neto: ###.##", {-5.5, ";"s}), "Neto: ^95^80 -5.50^81^95");
    EXPECT_EQ(Line(R"(!|\  \)", {"Activo"s, "ABCDE"s}), "A^95 ^95ABCD^95\r\n");
    EXPECT_EQ(Line("###", {7, 8}), "  7^95\r\n");
    EXPECT_EQ(Line("## ##", {7}), " 7^95   ^95\r\n");
    EXPECT_EQ(Line("#.## #.## #.## #.##", {5, 0, 0.5, 123.456}), "5.00^95 0.00^95 0.50^95 ####^95\r\n");
    EXPECT_EQ(Line("#000 ####, y", {5, 123456}), " 005^95   123^95 y\r\n");
    EXPECT_EQ(Line(R"(\ \\\ a\ )", {-5, Null{}}), "-5 ^95  ^95 a\r\n");

    UseDecimalComma();
    EXPECT_EQ(Line("##,###.## #.##", {1234.5, 0.5}), " 1.234,50^95 0,50^95\r\n");
}

// Each line of a memo is fitted to its field and stands in the field's column; what follows the memo goes on
// its last line, in its own columns; each later line opens with an empty cell for each cell before the break.
TEST_F(Formats, AMemoInALineOfFieldsKeepsEveryLineInTheFieldsColumn) {
    constexpr std::string_view kRow = R"(\  \ \    \ ##0.00)";
    const std::tuple<std::string_view, std::vector<Variant>, std::string> cases[] = {
        {kRow, {"B-2"s, "plano"s, 5}, "B-2 ^95 plano ^95   5.00^95\r\n"},
        {kRow, {"A-1"s, "uno\r\ndos"s, 5}, "A-1 ^95 uno   \r\n^95     dos   ^95   5.00^95\r\n"},
        {kRow,
         {"A-1"s, "uno\ndos\rtres"s, 5},
         "A-1 ^95 uno   \r\n^95     dos   \r\n^95     tres  ^95   5.00^95\r\n"},
        {kRow, {"A-1"s, "primera\r\nsegunda"s, 5}, "A-1 ^95 primer\r\n^95     segund^95   5.00^95\r\n"},
        {kRow, {"A\r\nB-12345"s, "x"s, 5}, "A   \r\nB-12^95 x     ^95   5.00^95\r\n"},
        {R"(\  \ \    \)", {"A-1"s, "uno\r\n"s}, "A-1 ^95 uno   \r\n^95           ^95\r\n"},
        {R"(Ref: \    \ ##0.00)", {"uno\r\ndos"s, 5}, "Ref: ^95uno   \r\n^95     dos   ^95   5.00^95\r\n"},
        // "!" takes its character from the first line, and the row stays one line.
        {R"(! \  \ ##0.00)", {"uno\r\ndos"s, "x"s, 5}, "u^95 x   ^95   5.00^95\r\n"},
        {R"(! \  \ ##0.00)", {"\r\nuno"s, "x"s, 5}, "^95 x   ^95   5.00^95\r\n"},
        {R"(! \  \ ##0.00)", {"\runo"s, "x"s, 5}, "^95 x   ^95   5.00^95\r\n"},
        // A second memo starts on the last line of the first, and its later lines go on below it.
        {R"(\  \ \    \ \  \ ##0.00)",
         {"A-1"s, "uno\r\ndos"s, "x\r\ny"s, 5},
         "A-1 ^95 uno   \r\n^95     dos   ^95 x   \r\n^95^95            y   ^95   5.00^95\r\n"},
    };
    for (const auto& [format, values, stored] : cases) EXPECT_EQ(Line(format, values), stored) << format;

    // After what stands before it on the line, the row's later lines start where the row began; after a row
    // left open, where its last line ends, whatever codes it holds.
    EXPECT_EQ(Written([&] {
                  int16_t width = 3;
                  control.Prn("X", width, 0, vbNone, true);
                  control.PrintUSING(kRow, {0, {"A-1"s, "uno\r\ndos"s, 5, ";"s}});
                  control.PrintUSING(R"(\  \)", {0, {"B\r\nC"s}});
              }),
              "X  ^95A-1 ^95 uno   \r\n^95^95        dos   ^95   5.00^95B   \r\n^95^95^95^95" +
                  std::string(21, ' ') + "C   ^95\r\n");
}

TEST_F(Formats, ACommaAfterTheLastDigitOrBeforeThePointDividesByAThousand) {
    EXPECT_EQ(Line("###,", {1234}), "   1^95\r\n");
    EXPECT_EQ(Line("#,##0, mil", {1234567}), " 1,235^95 mil\r\n");
    EXPECT_EQ(Line("#,###,.#", {1234567}), " 1,234.6^95\r\n");
    EXPECT_EQ(Line("#,##0.0, #.##,", {1234567, 1500}), " 1,234.6^95  1.50^95\r\n");
    EXPECT_EQ(Line("#,,.## ##,", {-1, 1499.6}), "^80  -.00^81^95   1^95\r\n");
    EXPECT_EQ(Written([&] { control.Using("###,", 1234, 0); }), "   1^95");
    EXPECT_EQ(Written([&] { control.Using("#,##0, mil", 1234567, 0); }), " 1,235 mil^95");

    // The point moves on the exact digits, and then they are rounded.
    const std::tuple<std::string, Variant, std::string> cases[] = {
        {"#,###", 1234, "1,234"},
        {"####,,", 1234567890, "1235"},
        {"#,##0,,.00", -1234567890, "-1,234.57"},
        {"#0,.000", 2.5, "0.003"},
        {"#,.0000000", Currency{INT64_MAX}, "922337203685.4775807"},
        {"#,", Decimal{false, 0, 1234567890123456785, 0}, "1234567890123457"},
        {"#,.###", Decimal{false, 0, 1234567890123456785, 0}, "1234567890123456.785"},
        // Text after the last digit place does not stop its commas from scaling.
        {"#,##0, mil", 1234567, "1,235 mil"},
        {"#,##0,, M", -1234567890, "-1,235 M"},
        {"#,##0.0, mil", 1234567, "1,234.6 mil"},
        {"#.##,", 1500, "1.5"},
        {"###,9", 1234, "19"},
        // Elsewhere a comma is what it was: written as it is, or grouping after the point.
        {"#,##0 ,mil", 1234, "1,234 ,mil"},
        {"#.#,#", 1.25, "1.25"},
    };
    const NumberSymbols& symbols = locale.symbols;
    for (const auto& [pattern, value, text] : cases)
        EXPECT_EQ(FormatPattern(ToDigits(value, symbols), pattern, symbols), text) << pattern;
    EXPECT_EQ(Line(R"(\ , \ Total, ###,)", {"a,b"s, 2500}), "a,b  ^95 Total, ^95   3^95\r\n");

    UseDecimalComma();
    EXPECT_EQ(Line("#,###,.# ###,", {1234567, 1234}), " 1.234,6^95    1^95\r\n");
}

TEST_F(Formats, UsingLaysOutOneValue) {
    const std::tuple<std::string, Variant, std::string> cases[] = {
        {"###.##", 5.1, "  5.10"},   {"$$,###.##", 1234.5, " $1234.50"}, {"$$###", 12, " $$12"},
        {"!", "Activo"s, "o"},       {"XXXXXXXX", "abc"s, "abc     "},   {"#,###.##", -0.5, "   -0.50"},
        {"###-##", 12345, "123-45"},
    };
    for (const auto& [picture, value, text] : cases) {
        EXPECT_EQ(Written([&] { control.Using(picture, value, 0); }), text + "^95");
    }
    LF();
    EXPECT_EQ(Written([&] { control.Using("#", 1, 4); }), "   1^95");
    LF();

    // Each line of a memo is fitted on its own, and the later ones stand at the column of the first.
    const struct {
        std::string_view before, picture, memo;
        int16_t position;
        std::string_view stored;
    } memos[] = {
        {"", "XXXXXX", "uno\r\ndos", 0, "uno   ^95\r\ndos   ^95"},
        {"", "XXXXXX", "uno\r\ndos", 5, "    uno   ^95\r\n    dos   ^95"},
        {"", "XXX", "abcd\r\n\nxy", 0, "abc^95\r\n   ^95\r\nxy ^95"},
        {"abcdefgh", "XXXX", "uno\r\ndos", 3, "abcdefgh^95uno ^95\r\n^95        dos ^95"},
        // "!" takes the last character of the last line, and ends no line.
        {"", "!", "uno\r\ndos", 0, "s^95"},
        {"", "!", "uno\r\n", 0, "^95"},
        {"", "!", "uno\n", 0, "^95"},
    };
    for (const auto& [before, picture, memo, position, stored] : memos) {
        EXPECT_EQ(Written([&] {
                      if (!before.empty()) Prn(before);
                      control.Using(picture, std::string(memo), position);
                  }),
                  stored)
            << picture << " " << position;
        LF();
    }
}

TEST_F(Formats, AValueThatCannotBeFormattedIsReportedAndWritesNothing) {
    Variant notADate = "ayer"s;
    const std::string written = Written([&] {
        control.PrnNum("abc"s, {.width = 5});
        control.PrnNum(NAN, {.width = 5});
        control.PrnNum(Null{}, {.width = 5});
        control.PrnNum(-1, {.width = -5});
        control.PrnNum(1, {.width = 32767, .fill = 1});
        control.PrnDate(notADate, 7);
        control.PrintUSING("a ##", {0, {}});
        control.PrintUSING("a ##", {1, {1}});
        control.PrintUSING("a ##", {0, {Null{}}});
        control.Using(std::string(256, '#'), 1, 0);
    });
    EXPECT_EQ(written, "");
    EXPECT_THAT(messages.Take(),
                ElementsAre(L"PrnNum 13", L"PrnNum 6", L"PrnNum 94", L"PrnNum 5", L"PrnNum 6", L"PrnDate 13",
                            L"PrintUSING 9", L"PrintUSING 9", L"PrintUSING 94", L"Using 6"));
}

}  // namespace
}  // namespace velmora
