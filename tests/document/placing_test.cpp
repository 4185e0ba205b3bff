/*
 * Checks how items are placed on a page: fitting to a width, moving to a column, opening the page
 * with its header, and carrying multi-line items over lines and pages. Most tests run a call
 * inside Written and compare the text it adds, in which ^95 ends a cell; others read whole stored
 * pages after EndDoc. The column, the line count and the cells already on the line are shared
 * state, so an item's text depends on what was written before it and LF is used to start afresh.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "document_test.h"

namespace velmora {
namespace {

using Placing = DocumentTest;

TEST_F(Placing, ItemsAreFittedAndMovedToTheirColumn) {
    struct Case {
        const char* text;
        int16_t width, position;
        int32_t alignment;
        const char* stored;
    };
    // Position 10 gives nine blanks, and right alignment in width 6 adds three, hence twelve
    // before abc. Centring ab in 5 leaves three spare cells, one before and two after. A set width
    // also trims before it cuts: blank and abcdef centred in 4 become abcd. Width 0 leaves the
    // text as it is.
    const Case cases[] = {
        {"abc", 6, 10, vbright, "            abc^95"},
        {"abc", 6, 0, vbNone, "abc   ^95"},
        {"abcdef", 3, 0, vbright, "abc^95"},
        {"  ab  ", 0, 0, vbCenter, "  ab  ^95"},
        {"ab", 5, 0, vbCenter, " ab  ^95"},
        {" abcdef", 4, 0, vbCenter, "abcd^95"},
        {"50^Total", 0, 1, vbNone, "50^Total^95"},
    };
    control.ConfigurarImpresion(true);
    for (const Case& c : cases) {
        EXPECT_EQ(Written([&] { Prn(c.text, c.width, c.position, c.alignment); }), c.stored);
        LF();
    }
    // Column 16, and the blank cell with which the first line feed starts the page.
    EXPECT_EQ(report().MaxLinea(), 17);
}

TEST_F(Placing, NothingMovesBackAndCodesTakeNoColumn) {
    control.ConfigurarImpresion(true);
    int16_t width = 0;
    // The width goes in as 0 and comes back as 4, the length of the item. The last argument,
    // false, leaves out the closing ^95.
    control.Prn("abcd", width, 0, vbLeft, false);
    control.InsertaCodigo(1);
    // A code has room for two characters, so 123 is stored as 12.
    control.InsertaCodigo(123);
    control.Font("Arial", 10.5);
    control.FontReset();
    // Column 3 is already passed, so nothing is written. Tabs(7) then adds two blanks and Espacios
    // one; x, whose position 2 also lies behind, goes right there. That makes 4+2+1+1 = 8 columns,
    // and the next one is 9.
    control.Tabs(3);
    control.Tabs(7);
    control.Espacios(std::string("1"));
    Prn("x", 0, 2);
    EXPECT_EQ(report().CurrentPage(), "abcd^1 ^12^50Arial^^5110.5^^52   x^95");
    EXPECT_EQ(width, 4);
    EXPECT_EQ(report().Columna(), 9);
}

TEST_F(Placing, TheAutomaticHeaderOpensEachPage) {
    pictures.Add(L"logo.bmp", 96, 48);
    control.SetLogotipo(L"logo.bmp|1.5|2|0|0|0");
    control.SetLogotipoImprime(true);
    control.SetFechaHora(true);
    Begin();
    control.Encabezado_RFC(" RFC ");
    control.Reporte_Rango("Marzo", 10);
    control.Encabezado("uno");
    control.Encabezado("dos");
    control.SetReporte_PaginaNo(7);

    // A code alone is enough to open the page, so the whole header comes before ^11. The logo
    // stands in front of the last header line, and its zero width and height are replaced by the
    // picture's 2.54 by 1.27.
    control.InsertaCodigo(11);
    EXPECT_EQ(report().CurrentPage(),
              "05/03/2006 14:30:00 RFC\xA4"
              "7\r\n^0 " +
                  std::string(42, ' ') + "Marzo\r\n\r\nuno\r\n^9099,1.5,2,2.54,1.27^91dos\r\n^11");
    EXPECT_EQ(control.Pagina_LineaActual(), 4);
    // The number moves on as soon as the header has used it, not when the page ends.
    EXPECT_EQ(control.Reporte_PaginaNo(), 8);
}

TEST_F(Placing, OtherHeaderKindsWriteTheirLinesOnceOrNotAtAll) {
    // The manual header counts its two lines, so the line feed brings the count to 3. Under the
    // other two kinds nothing is counted yet, so the line feed first writes the blank cell that
    // starts a page and reaches 1.
    const std::tuple<int32_t, std::string, int> cases[] = {
        {vbEncabezadoSemiAutomatico, "^1 uno\r\n^2 dos\r\na^95b^95 ^95\r\n", 1},
        {vbEncabezadoManual, "^1 uno\r\n^2 dos\r\na^95b^95\r\n", 3},
        {vbEncabezadoNinguno, "a^95b^95 ^95\r\n", 1},
    };
    for (const auto& [kind, text, counted] : cases) {
        Begin();
        control.ConfigurarEncabezado(kind);
        control.Encabezado("uno", vbNone, 0, 12);
        control.Encabezado("dos");
        for (int page = 0; page < 2; ++page) {
            Prn("a");
            Prn("b");
            LF();
            EXPECT_EQ(report().CurrentPage(), text);
            EXPECT_EQ(control.Pagina_LineaActual(), counted);
            control.FF();
        }
    }
}

TEST_F(Placing, ALineBreakInAnItemEndsTheLineAndTheItemGoesOnAtItsColumn) {
    struct Case {
        const char* text;
        int16_t width, position;
        int32_t alignment;
        const char* stored;  // The item, then an item placed after it.
        int16_t widthAfter;
    };
    // \r\n, a lone \r and a lone \n each end a line, while \n\r ends two. With width 0, right
    // alignment takes the longest line as the width, here 3 for bcd, and hands it back; without
    // alignment the width stays 0.
    const Case cases[] = {
        {"ab\r\ncd", 0, 5, vbNone, "    ab^95\r\n    cd^95z^95", 0},
        {"ab\rcd\nef", 4, 3, vbNone, "  ab  ^95\r\n  cd  ^95\r\n  ef  ^95z^95", 4},
        {"a\r\n\r\nbcd", 0, 0, vbright, "  a^95\r\n   ^95\r\nbcd^95z^95", 3},
        {"ab\n\r", 4, 2, vbCenter, "  ab ^95\r\n     ^95\r\n     ^95z^95", 4},
        {"\r\nab", 0, 3, vbNone, "  ^95\r\n  ab^95z^95", 0},
    };
    control.ConfigurarImpresion(true);
    // This starts the page, so that its blank opening cell does not end up in the first case.
    LF();
    for (const Case& c : cases) {
        // Prn changes the width it is given, so each case passes a copy.
        int16_t width = c.width;
        const int32_t lines = report().LineaActual();
        EXPECT_EQ(Written([&] {
                      control.Prn(c.text, width, c.position, c.alignment, true);
                      Prn("z");
                  }),
                  c.stored)
            << c.text;
        EXPECT_EQ(width, c.widthAfter) << c.text;
        // Every line end written inside the item has to count as a line, or the page would break
        // too late.
        EXPECT_EQ(report().LineaActual() - lines, std::ranges::count(std::string_view(c.stored), '\n'));
        LF();
    }
}

// What stands before the item on its line, as the cells that the exports make of it.
TEST_F(Placing, EachLaterLineOfAnItemOpensWithAnEmptyCellForEachCellBeforeIt) {
    const struct {
        std::function<void()> before;
        int16_t width;
        const char* stored;  // The item, then an item placed after it.
    } cases[] = {
        {[] {}, 0, "uno^95\r\ndos^95z^95"},
        {[&] { Prn("B-2", 6); }, 12, "uno         ^95\r\n^95      dos         ^95z^95"},
        {[&] { report().Prn("a", false); }, 0, "uno^95\r\n dos^95z^95"},
        {[&] {
             Prn("a");
             control.Espacios(std::string("2"));
             control.InsertaCodigo(95);
             control.Font("Arial", 9);
             report().PrnInRed("-5");
         },
         0, "uno^95\r\n^95^95^95     dos^95z^95"},
    };
    control.ConfigurarImpresion(true);
    LF();
    // The bindings are copies rather than references, because Prn writes to the width and the
    // table is const.
    for (auto [before, width, stored] : cases) {
        before();
        EXPECT_EQ(Written([&] {
                      control.Prn("uno\r\ndos", width, 0, vbNone, true);
                      Prn("z");
                  }),
                  stored);
        LF();
    }
    // A line of fields is one item: the fields that its first line ends stand before the memo's later lines.
    EXPECT_EQ(
        Written([&] {
            // The fields are 3, 9 and 2 columns wide with a blank between them. So dos stands
            // behind one empty cell and 3+1 blanks, and the 5 follows on the memo's last line.
            control.PrintUSING(R"(\ \ \       \ ##)", {0, {std::string("A"), std::string("uno\r\ndos"), 5}});
        }),
        "A  ^95 uno      \r\n^95    dos      ^95  5^95\r\n");
}

// The empty cells come after the header of the new page, and the item's later lines stand in its column
// there too, as do the fields that follow a memo in a line of fields.
TEST_F(Placing, ALineBreakThatFillsThePageBreaksItWithHeaderAndFooter) {
    const struct {
        std::function<void()> write;
        const char *firstPage, *secondPage;
    } cases[] = {
        {[&] {
             Prn("P-1");
             Prn("uno\r\ndos\r\ntres", 0, 10);
             Prn("fin");
             LF();
         },
         "P-1^95      uno^95\r\n^95         dos^95\r\n", "^95         tres^95fin^95\r\n"},
        {[&] {
             control.PrintUSING(R"(\  \ \    \ ##0.00)",
                                {0, {std::string("A-1"), std::string("uno\r\ndos\r\ntres"), 5}});
         },
         "A-1 ^95 uno   \r\n^95     dos   \r\n", "^95     tres  ^95   5.00^95\r\n"},
    };
    for (const auto& [write, firstPage, secondPage] : cases) {
        Begin();
        // Six lines less one footer leave five. H, 1 and 2 use three of them, uno and dos the
        // others, and tres is pushed to the second page.
        control.ConfigurarPagina(kUnchanged, kUnchanged, kUnchanged, kUnchanged, 6);
        control.Encabezado("H");
        control.PiePagina("F");
        Line("1");
        Line("2");
        write();
        control.EndDoc();

        const PageStore& pages = report().Pages();
        ASSERT_EQ(pages.Count(), 2);
        EXPECT_EQ(pages.Body(1),
                  "\xA4"
                  "1\r\n\r\nH\r\n1\r\n2\r\n" +
                      std::string(firstPage) + LineEnds(2));
        EXPECT_EQ(pages.Body(2),
                  "\xA4"
                  "2\r\n\r\nH\r\n" +
                      std::string(secondPage) + LineEnds(5));
        EXPECT_EQ(pages.Footer(1), "F\r\n");
        EXPECT_EQ(pages.Footer(2), "F\r\n");
    }
}

TEST_F(Placing, ALineBreakInAHeaderOrFooterLineIsABlank) {
    // A line end here would close the first line early and shift the body. The pair \r\n becomes
    // one blank, not two.
    control.Encabezado_RFC(" RFC\r\nuno ");
    // The break is replaced before the text is centred: A B has three characters and gets 43
    // blanks, where the five of Marzo get 42.
    control.Reporte_Rango("A\nB", 10);
    control.Encabezado("dos\r\ntres\rcuatro");
    control.PiePagina("pie\n1");
    Line("x");
    control.EndDoc();
    EXPECT_THAT(std::string(report().Pages().Body(1)),
                testing::StartsWith("RFC uno\xA4"
                                    "1\r\n^0 " +
                                    std::string(43, ' ') + "A B\r\n\r\ndos tres cuatro\r\nx\r\n"));
    EXPECT_EQ(report().Pages().Footer(1), "pie 1\r\n");
}

// The names that the renderers draw in the header and footer, as a host gets them from a database field.
TEST_F(Placing, ALineBreakInANameThatTheHeaderDrawsIsABlank) {
    control.ConfigurarEmpresa("Ma\r\nyor\rdos\ntres");
    control.ConfigurarSistema("Sis\r\ntema");
    control.SetLeyendaCopias("ORI\r\nGINAL|CO\nPIA");
    Begin();
    control.Reporte_Nombre(" Ma\r\nyor\rdos\ntres\r\n");
    EXPECT_EQ(report().settings.m_sEmpresaReporte, "Ma yor dos tres");
    EXPECT_EQ(report().settings.m_sReporteNombre, "Ma yor dos tres");
    EXPECT_THAT(report().settings.m_sReferencia, testing::StartsWith("Sis tema   "));
    EXPECT_EQ(control.LeyendaCopias(), "ORI GINAL|CO PIA");

    // A line break counts as one character of the name's 93.
    control.Reporte_Nombre(std::string(91, 'n') + "\r\nxyz");
    EXPECT_EQ(report().settings.m_sReporteNombre, std::string(91, 'n') + " x");
}

TEST_F(Placing, ASheetNumberThatCannotGrowStaysAndThePagesKeepTheirText) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t first;
        std::vector<Answer> answers;
        int32_t sheets[3], next;
        size_t logged;
    };
    // At the largest int32_t one more step would overflow, so the number stays and the following
    // pages repeat it. The message appears once for the report, not once a page. From -2 the count
    // runs through zero as usual.
    const Case cases[] = {
        {kMax, {}, {kMax, kMax, kMax}, kMax, 1},
        {kMax - 1, {Answer::Retry}, {kMax - 1, kMax, kMax}, kMax, 1},
        {-2, {}, {-2, -1, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        Begin();
        control.SetReporte_PaginaNo(c.first);
        messages.answers = {c.answers.begin(), c.answers.end()};
        for (const char* text : {"uno", "dos", "tres"}) {
            Line(text);
            control.FF();
        }
        EXPECT_EQ(messages.Take(), std::vector<std::wstring>(c.logged, L"Prn 6")) << c.first;
        ASSERT_EQ(report().Pages().Count(), 3);
        for (int page = 1; page <= 3; ++page) {
            const std::string text = page == 1 ? "uno" : page == 2 ? "dos" : "tres";
            // The text of the line on which the message came up must still be on its page, also
            // after the answer Retry.
            EXPECT_TRUE(report().Pages().Body(page).starts_with("\xA4" + std::to_string(c.sheets[page - 1]) +
                                                                "\r\n\r\n" + text + "\r\n"))
                << c.first << " page " << page;
        }
        EXPECT_EQ(control.Reporte_PaginaNo(), c.next);
    }
}

TEST_F(Placing, TextoAlinearUsesTheWidthOfThePitch) {
    std::string text = " Total ";
    // Right alignment at pitch 12 fills 97 columns, 92 blanks and the five letters; centring at
    // pitch 10 puts 42 blanks before them. The third call still returns both outer blanks, and
    // after the fourth the string itself is trimmed, so the order of the calls matters.
    EXPECT_EQ(control.Texto_Alinear(text, vbright, 12, true), std::string(92, ' ') + "Total");
    EXPECT_EQ(control.Texto_Alinear(text, vbLeft, 15, false), "");
    EXPECT_EQ(control.Texto_Alinear(text, vbNone, 0, false), " Total ");
    EXPECT_EQ(control.Texto_Alinear(text, vbCenter, 10, true), std::string(42, ' ') + "Total");
    EXPECT_EQ(text, "Total");
}

TEST_F(Placing, BadInputIsReportedAndLeavesThePageWhole) {
    Line("antes");
    const std::string written = Written([&] {
        // The int16_t and the std::string select different overloads, which refuse bad input with
        // different error numbers.
        control.Espacios(int16_t{-1});
        control.Espacios(std::string("x"));
        LF(256);
        // No font can be drawn at these sizes.
        for (const double size : {0.0, -8.0, 1638.01, 1e300, double{NAN}}) control.Font("Arial", size);
    });
    EXPECT_EQ(written, "");
    std::vector<std::wstring> errors = {L"Espacios 5", L"Espacios 13", L"LF 6"};
    // One message is expected for each of the five refused sizes.
    errors.resize(errors.size() + 5, L"Font 5");
    EXPECT_EQ(messages.Take(), errors);
    EXPECT_EQ(Written([&] { control.Font("Arial", 1638); }), "^50Arial^^511638^");
}

TEST_F(Placing, AnItemOfAnyLengthIsStoredWhole) {
    const std::string item(300000, 'x');
    Line("antes");
    // Comparing inside EXPECT_TRUE keeps a failure from printing both texts of 300000 characters.
    EXPECT_TRUE(Written([&] { Prn(item); }) == item + "^95");
}

}  // namespace
}  // namespace velmora
