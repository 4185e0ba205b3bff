/*
 * Checks how stored page text is taken apart again and how the sheet line is laid out. PageScanner
 * splits a page into text, line ends and caret codes; ReadFirstLine and BelowFirstLine divide the
 * page at its first line end, and SheetLine builds a line of 132 columns. The Tokens helper turns
 * a scan into one string, so that a whole page can be compared with a readable line.
 */
#include "document/page_text.h"

#include <random>

#include "document/page_header.h"
#include "support/core_test.h"

namespace velmora {
namespace {

// Text as 'text', a line end as /, a code as <number:value>, with ? when it has no end.
std::string Tokens(PageScanner scanner) {
    std::string result;
    for (Token token; scanner.Next(token);) {
        if (token.kind == Token::Kind::Text) result += "'" + std::string(token.text) + "'";
        if (token.kind == Token::Kind::LineEnd) result += "/";
        if (token.kind != Token::Kind::Code) continue;
        result += "<" + std::to_string(static_cast<int>(token.code));
        if (!token.value.empty()) result += ":" + std::string(token.value);
        result += token.unclosed ? "?>" : ">";
    }
    return result;
}

TEST(PageText, IsReadAsRunsLineEndsAndCodes) {
    // A code is the caret and the two characters after it, blank-padded or not, so ^Total loses
    // its T and o and reads as 0. Codes 50, 51 and 90 also take a value up to their end; without
    // that end the value is read as ordinary text. A lone \r or \n stays text, since just the pair
    // ends a line.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ab^95\r\n\r\nc", "'ab'<95>//'c'"},
        {"^1 ^06^ 2^-1^.5", "<1><6><2><-1><-100>"},
        {"50^Total", "'50'<0>'tal'"},
        {"^50Arial^^5110^90 días", "<50:Arial><51:10>'90 días'"},
        {"^903,1.5,2,4,3^91x", "<90:3,1.5,2,4,3>'x'"},
        {"^901,2^95^51x", "<90?>'1,2'<95><51?>'x'"},
        {"a\rb\nc\r", "'a\rb\nc\r'"},
        {"a^", "'a'<0>"},
    };
    for (const auto& [page, tokens] : cases) EXPECT_EQ(Tokens(PageScanner(page)), tokens);
}

TEST(PageText, TheScannerCoversAnyBytesExactlyOnce) {
    // Carets stand four times in the alphabet so that codes, complete and broken, turn up often.
    // The fixed seed gives the same pages in each run.
    constexpr std::string_view kBytes = "^^^^\r\n\r\n5900115 ,.-x\xA4";
    std::mt19937 random(1);
    for (int round = 0; round < 20000; ++round) {
        std::vector<char> page(random() % 24);
        for (char& c : page) c = kBytes[random() % kBytes.size()];

        PageScanner scanner({page.data(), page.size()});
        size_t covered = 0;
        // Each token must begin where the last one ended and must move the position on; the second
        // check also keeps the loop from running forever.
        for (Token token; scanner.Next(token); covered = scanner.Position()) {
            ASSERT_EQ(token.offset, covered);
            ASSERT_GT(scanner.Position(), covered);
        }
        ASSERT_EQ(covered, page.size());
    }
}

TEST(PageText, CodesInTheFirstLineAreNotTextAndOnlyFontCodesCarryOn) {
    constexpr std::string_view kPage =
        "^50Arial^^5110^^901,1,1,1,1^91^11Listado\xA4"
        "7\r\nuno\xA4";
    // The font codes 50 and 51 carry on below the line, while the picture and ^11 do not. The \xA4
    // in the body is plain text.
    const FirstLine line = ReadFirstLine(kPage);
    EXPECT_EQ(line.text, "Listado");
    EXPECT_EQ(line.sheet, 7);
    EXPECT_EQ(kPage.substr(line.bodyStart), "uno\xA4");
    EXPECT_EQ(Tokens(PageScanner::BelowFirstLine(kPage)), "<50:Arial><51:10>'uno\xA4'");
    EXPECT_FALSE(ReadFirstLine("uno\r\n\xA4"
                               "2")
                     .hasMark);
}

TEST(PageText, TheSheetBlockNamesBothNumbersWholeAndEndsAtTheLinesEnd) {
    const struct {
        std::string text;
        int32_t sheet, count;
        std::string line;
    } cases[] = {
        {"Listado", 7, 12, "Listado" + std::string(111, ' ') + "HOJA    7/12  "},
        {std::string(200, 'x'), 9999, 9999, std::string(118, 'x') + "HOJA 9999/9999"},
        // One column earlier for each digit beyond four, on every sheet of the report alike.
        {std::string(200, 'x'), 1, 10097, std::string(116, 'x') + "HOJA     1/10097"},
        {std::string(200, 'x'), 10097, 10097, std::string(116, 'x') + "HOJA 10097/10097"},
        {"Listado", 99999, 99999, "Listado" + std::string(109, ' ') + "HOJA 99999/99999"},
        {"Listado", 12345, 3, "Listado" + std::string(109, ' ') + "HOJA 12345/3    "},
        {"", 2147483647, 1, std::string(106, ' ') + "HOJA 2147483647/1         "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Both numbers get the width of the longer one, at least four. With 1 of 10097 that is
        // five, so the block takes 4+1+5+1+5 = 16 columns and starts at 116.
        const std::string line = SheetLine(c.text, c.sheet, c.count);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(line.size(), 132u);
        EXPECT_EQ(line.find("HOJA"), static_cast<size_t>(SheetTextColumns(c.sheet, c.count)));
    }
}

TEST(PageText, HeaderPitchesGoToTheFirstRunsAfterTheRangeLine) {
    ReportSettings settings;
    settings.m_bReporteRango = true;
    settings.m_byEncabezados = 2;
    StandingSettings standing;
    standing.m_alEncabezadoLetra = {10, 12, 17};
    HeaderPitchCounter counter(settings, standing);
    // The range line takes the first run and gets 0, the two header lines get 10 and 12, and the
    // third pitch stays unused because m_byEncabezados is 2.
    for (const int32_t pitch : {0, 10, 12, 0}) EXPECT_EQ(counter.NextRun(), pitch);
}

}  // namespace
}  // namespace velmora
