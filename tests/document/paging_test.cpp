/*
 * Checks when a page ends and what is stored then: line capacity, padding, footers, manual breaks,
 * the page limit and copies of a page. The tests configure the page through control, write lines
 * until it breaks or FF ends it, and compare the text in the PageStore with the counters. Header
 * and footer lines have to be set before the first line is written, because they take part in the
 * capacity and in the page's opening.
 */
#include "document_test.h"

namespace velmora {
namespace {

using Paging = DocumentTest;

TEST_F(Paging, BodyLinesFollowSpacingPaperAndFooters) {
    struct Case {
        int32_t linesPerInch, paper, orientation;
        int16_t explicitLines, lines;
    };
    const Case cases[] = {{8, vbPapelCarta, 0, -1, 76},  {6, vbPapelOficio, 0, -1, 70},
                          {6, vbPapelOficio, 1, -1, 43}, {10, vbPapelCarta, 0, -1, 98},
                          {10, vbPapelCarta, 1, -1, 75}, {6, vbPapelCarta, 0, 50, 48}};
    for (const Case& c : cases) {
        Begin();
        // The two footer lines below come off the capacity: with 50 explicit lines, 48 remain.
        control.ConfigurarPagina(kUnchanged, c.linesPerInch, c.paper, c.orientation, c.explicitLines);
        control.PiePagina("A");
        control.PiePagina("B");
        EXPECT_EQ(control.Pagina_Lineas(), c.lines);
    }
    // The refused pitch of 8 stops the whole call, so the paper stays as it was too.
    control.ConfigurarPagina(8, kUnchanged, vbPapel15Pulgadas, vbPapelHorizontal);
    EXPECT_EQ(report().settings.m_lTipoPapel, vbPapelCarta);
    EXPECT_THAT(messages.Take(), ElementsAre(L"NO DE CPI EQUIVOCADO."));

    // A spacing that the tables lack is refused, and the report keeps the one it had.
    for (const int32_t linesPerInch : {7, 0, 12, -2, INT32_MAX})
        control.ConfigurarPagina(kUnchanged, linesPerInch);
    EXPECT_EQ(report().settings.m_lLineasxPulgada, 6);
    EXPECT_EQ(control.Pagina_Lineas(), 48);
    // The box is read before Take, which hands out the messages gathered since the last Take.
    EXPECT_EQ(messages.boxes.back().style, BoxStyle::Exclamation);
    EXPECT_EQ(messages.Take(), std::vector<std::wstring>(5, L"NO DE LPI EQUIVOCADO."));
}

TEST_F(Paging, AFullPageIsPaddedAndStoredWithItsFooter) {
    control.ConfigurarPagina(kUnchanged, kUnchanged, kUnchanged, kUnchanged, 6);
    control.Encabezado("H");
    control.PiePagina("A");
    control.PiePagina("B");
    // Six lines less two footers leave four, which H, 1, 2 and 3 fill, so 4 opens the second page.
    // Both bodies are padded to six line ends below the sheet line and its blank line.
    for (const char* text : {"1", "2", "3", "4"}) Line(text);
    EXPECT_EQ(control.Pagina_Contador(), 2);
    control.EndDoc();

    const PageStore& pages = report().Pages();
    EXPECT_EQ(control.Pagina_Contador(), 2);
    EXPECT_EQ(pages.Body(1),
              "\xA4"
              "1\r\n\r\nH\r\n1\r\n2\r\n3\r\n" +
                  LineEnds(2));
    EXPECT_EQ(pages.Body(2),
              "\xA4"
              "2\r\n\r\nH\r\n4\r\n" +
                  LineEnds(4));
    EXPECT_EQ(pages.Footer(2), "A\r\nB\r\n");
    EXPECT_EQ(pages.Body(3), "");
}

TEST_F(Paging, LineFeedsStartThePageAndYieldOnceACall) {
    int16_t count = -3;
    // LF takes the count by reference and turns -3 into 1, so with the next three there are four
    // line ends. The queue runs once a call, not once a line.
    control.LF(count);
    LF(3);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(report().CurrentPage(),
              "\xA4"
              "1\r\n\r\n ^95" +
                  LineEnds(4));
    EXPECT_EQ(control.Pagina_Lineas_Sobrantes(), 73);
    EXPECT_EQ(queue.runs, 2);
}

TEST_F(Paging, ManualPagesAreStoredAsWrittenAndTheColumnSurvivesTheBreak) {
    control.ConfigurarImpresion(true);
    control.PiePagina("pie");
    // A page on which nothing stands is not stored: the four FF calls leave a single page. In
    // manual mode 100 line feeds do not break it, and the footer is left out.
    control.FF();
    LF(100);
    Prn("ab");
    control.FF(1);
    control.FF();
    control.FF();
    // Column 2, reached by ab, survives the break, so position 5 needs two blanks instead of four.
    Prn("c", 0, 5);
    EXPECT_EQ(report().Pages().Count(), 1);
    EXPECT_EQ(report().Pages().Body(1), " ^95" + LineEnds(100) + "ab^95");
    EXPECT_EQ(report().Pages().Footer(1), "");
    EXPECT_EQ(report().CurrentPage(), "  c^95");
}

TEST_F(Paging, TheLastSlotOfTheStoreCancelsTheReport) {
    control.ConfigurarImpresion(true);
    // The two rounds beyond the limit find the report cancelled: the store stays at kMaxPages and
    // the counter one above it.
    for (int page = 0; page < kMaxPages + 2; ++page) {
        LF();
        control.FF();
    }
    EXPECT_TRUE(control.Cancelar());
    EXPECT_EQ(report().Pages().Count(), kMaxPages);
    EXPECT_EQ(control.Pagina_Contador(), kMaxPages + 1);
}

TEST_F(Paging, HeaderAndFooterPositionsOutsideTheTableChangeNothing) {
    // Twenty lines fit and the twenty-first is refused. Position -1 then overwrites the last line,
    // index 19, without raising the count, whereas a footer at position 3 makes the count 3 at
    // once.
    for (int line = 0; line < 21; ++line) control.Encabezado("h");
    control.Encabezado("last", vbNone, -1);
    control.Encabezado("x", vbNone, 21);
    control.PiePagina("c", 3);
    control.PiePagina("x", 21);
    EXPECT_THAT(messages.Take(), ElementsAre(L"Encabezado 9", L"Encabezado 9", L"PiePagina 9"));
    EXPECT_EQ(report().settings.m_byEncabezados, 20);
    EXPECT_EQ(report().standing.m_asEncabezados[19], "last");
    EXPECT_EQ(report().settings.m_byPiePagina, 3);
}

TEST_F(Paging, RepiteImpresionCopiesThePageWithTheCopyLegend) {
    control.SetLeyendaCopias("ORIGINAL|COPIA");
    control.SetLeyendaCopias("sin barra");
    EXPECT_THAT(messages.Take(), ElementsAre(L"Let LeyendaCopias 5"));
    control.PiePagina("pie");
    Line("ORIGINAL.ORIGINAL");
    // The first legend alone is exchanged, and COPIA is padded to the eight characters of ORIGINAL
    // so that the columns behind it stay in place.
    EXPECT_EQ(Written([&] { control.RepiteImpresion(); }), "\r\n\r\n\r\nCOPIA   .ORIGINAL\r\n");
    EXPECT_EQ(control.Pagina_LineaActual(), 6);

    Begin();
    control.ConfigurarImpresion(true, false, true, false);
    control.SetLeyendaCopias("A|BCD");
    EXPECT_EQ(control.LeyendaCopias(), "A  |BCD");
    Line("A   1");
    EXPECT_EQ(Written([&] { control.RepiteImpresion(); }), "\r\n\r\nBCD 1 ^95\r\n");
}

TEST_F(Paging, TheLongestLineOfAdoptedPagesIsThatOfPageOne) {
    PageStore pages;
    // Codes take no column, so the first line measures abcd, 4. The 18 characters on the second
    // page do not count.
    pages.Add("ab^95cd\r\n^11abc^1");
    pages.Add("a much longer line\r\n");
    report().AdoptPages(std::move(pages));
    report().CalculaMaxLineLen();
    EXPECT_EQ(report().MaxLinea(), 4);
    EXPECT_EQ(control.Pagina_Contador(), 2);
}

}  // namespace
}  // namespace velmora
