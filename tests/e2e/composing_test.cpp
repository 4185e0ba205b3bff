// Reports written through the control, and the text of the pages that it stores.
#include <cstdio>
#include <cwchar>
#include <limits>

#include "common/code_page.h"
#include "common/text.h"
#include "e2e/support/e2e_test.h"

namespace velmora::e2e {
namespace {

class Composing : public ControlTest {
protected:
    // The member hides the free function of the same name, so the call has to be qualified with
    // the namespace.
    void BeginWithoutHeader() { e2e::BeginWithoutHeader(control); }
    std::vector<std::wstring> EndAndReadPages() { return e2e::EndAndReadPages(control); }

    int Number(const char* member) { return control.Call(member).Int(); }
};

TEST_F(Composing, ALedgerBreaksItsPagesWhereTheLinesRunOut) {
    // 78 lines less one footer. The range, an empty line and two header lines count, and the line feed that
    // passes the limit ends the page.
    constexpr int kLines = 77, kHeaderLines = 4, kRowsOnAPage = kLines - kHeaderLines + 1, kRows = 200;
    // All 200 rows belong to one page as far as the writer is concerned, so each break comes from
    // the control. The report stays open because the line counters are read before its end.
    WriteLedger(control, {.pages = 1, .rowsPerPage = kRows, .endDoc = false});
    // A page takes 77 - 4 + 1 = 74 rows, so two pages hold 148 and the third gets 52. The current
    // line is then 4 + 52 + 1 = 57, which leaves 20.
    const int onLastPage = kHeaderLines + kRows - 2 * kRowsOnAPage + 1;
    EXPECT_EQ(Number("Pagina_Lineas"), kLines);
    EXPECT_EQ(Number("Pagina_LineaActual"), onLastPage);
    EXPECT_EQ(Number("Pagina_Lineas_Sobrantes"), kLines - onLastPage);
    // The property already holds the next sheet's number: it is 4 while page 3 is being written.
    EXPECT_EQ(control.Get("Reporte_PaginaNo").Int(), 4);

    const auto pages = EndAndReadPages();
    EXPECT_EQ(Number("Pagina_Contador"), 3);
    ASSERT_EQ(pages.size(), 3u);
    int row = 0;
    for (size_t page = 0; page < pages.size(); ++page) {
        const auto lines = Split(pages[page], L"\r\n");
        // Full or not, a page is padded to one length: the uncounted first line, the body and three more.
        ASSERT_EQ(lines.size() - 1, 1u + kLines + 3);
        EXPECT_EQ(lines[0], L"¤" + std::to_wstring(page + 1));
        EXPECT_EQ(std::wstring(lines[1]), L"^2 " + std::wstring(56, L' ') + L"Enero de 2024");
        EXPECT_EQ(lines[4], L"^9099,1,1,2,1^91" + std::wstring(57, L'-'));
        // The second condition stops the last page after its 52 rows. The blank after the number
        // keeps "Póliza 1" from matching "Póliza 10".
        for (int i = 0; i < kRowsOnAPage && row < kRows; ++i) {
            EXPECT_THAT(std::wstring(lines[5 + i]), HasSubstr(L"Póliza " + std::to_wstring(++row) + L' '));
        }
    }
    EXPECT_THAT(
        pages[0],
        HasSubstr(L"\r\n050124^95      Póliza 5                      ^95^80      -5,001.25^95^81\r\n"));

    EXPECT_TRUE(control.Call("SAVE_PDF", FullPath(L"mayor.pdf")).Bool());
    // grep counts lines, so 3 means once on each page. The logo of 120 by 60 pixels is counted the
    // same way below.
    EXPECT_EQ(OutputOf("pdftotext mayor.pdf - | grep -c 'Cifras en pesos'"), "3\n");
    EXPECT_EQ(OutputOf("pdfimages -list mayor.pdf | grep -c 'image  *120  *60 '"), "3\n");
}

// 100 orders, every other one with a two-line memo, one kind of line break after another.
void WriteOrders(Control& control) {
    // Odd orders take these in turn through order / 2 % 3: order 1 gets \r\n, order 3 \r, order 5
    // \n, and order 7 \r\n again.
    const wchar_t* breaks[] = {L"\r\n", L"\r", L"\n"};
    control.Call("ConfigurarEmpresa", L"Ferretería Muñoz, S.A.", L"");
    control.Call("Inicializa", false, false);
    control.Call("Reporte_Nombre", L"PEDIDOS");
    control.Call("Encabezado", L"Pedido    Cliente             Memo                  Importe");
    control.Call("PiePagina", L"Pedidos del mes");
    for (int order = 1; order <= 100; ++order) {
        wchar_t number[8];
        swprintf(number, std::size(number), L"P-%04d", order);
        control.Call("Prn", number);
        // A width of 0 takes the text's own length, and the next argument is the column.
        control.Call("Prn", L"Cliente " + std::to_wstring(order), 0, 11);
        const std::wstring memo =
            order % 2 == 0 ? L"Mostrador"
                           : L"Entregar en obra" + std::wstring(breaks[order / 2 % 3]) + L"tel. 555 0100";
        control.Call("Prn", memo, 0, 31);
        // Written after the memo, so it belongs on the memo's last line: eight wide from column
        // 53, aligned right.
        control.Call("Prn", std::to_wstring(order * 10) + L".00", 8, 53, vbright);
        control.Call("LF");
    }
}

TEST_F(Composing, TheLinesOfAMemoTakeTheirPlaceAtItsColumnAndNothingIsLost) {
    // 78 lines less the footer, and the empty line and the header line: the break after order 51's first
    // memo line fills page 1.
    WriteOrders(control);
    // Page 1 has room for 77 - 2 + 1 = 76 lines of orders. The first 50 orders take 25 x 2 + 25 =
    // 75, so order 51 puts its first memo line there and the rest of it on page 2.
    const auto pages = EndAndReadPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(pages[0], HasSubstr(L"\r\nP-0051^95    Cliente 51^95          Entregar en obra^95\r\n\r\n"));
    EXPECT_THAT(pages[1], testing::StartsWith(L"¤2\r\n\r\nPedido    Cliente"));
    // Two empty cells for the order and the client, so that the exports keep it in the memo's column.
    EXPECT_THAT(pages[1], HasSubstr(L"Importe\r\n^95^95" + std::wstring(30, L' ') +
                                    L"tel. 555 0100^95           510.00^95\r\n"
                                    L"P-0052^95    Cliente 52^95          Mostrador^95"));

    EXPECT_TRUE(control.Call("SAVE_PDF", FullPath(L"pedidos.pdf")).Bool());
    const std::string text = OutputOf("pdftotext -layout pedidos.pdf -");
    for (int order = 1; order <= 100; ++order) {
        char number[8];
        snprintf(number, std::size(number), "P-%04d", order);
        EXPECT_THAT(text, HasSubstr(number));
    }
    // The 50 odd orders each have both memo lines, so a line lost or doubled at the page break
    // would change these counts. The footer appears once on each of the two pages.
    EXPECT_EQ(OutputOf("pdftotext pedidos.pdf - | grep -c 'Entregar en obra'"), "50\n");
    EXPECT_EQ(OutputOf("pdftotext pedidos.pdf - | grep -c 'tel. 555 0100'"), "50\n");
    EXPECT_EQ(OutputOf("pdftotext pedidos.pdf - | grep -c 'Pedidos del mes'"), "2\n");
    // Each line of a memo at the memo's column, with the amount after its last.
    EXPECT_THAT(text, testing::ContainsRegex("\n +tel\\. 555 0100 +990\\.00\n"));

    // The preview window carries the name given to Reporte_Nombre.
    const HWND preview = WaitForWindow(L"PEDIDOS");
    Activate(preview);
    control.Call("Preview_PaginaNo", 2);
    EXPECT_EQ(TextOf(Children(preview, L"Edit").at(0)), L"2 de 2");
    Screenshot("page2.png");
    Press(VK_ESCAPE);
}

TEST_F(Composing, ASheetNumberThatCannotGrowCostsNoPageItsText) {
    boxes.Expect(L"Módulo PAGINOR.Prn.", IDCANCEL);
    // 2147483647 is the largest 32-bit signed number, so counting one sheet further overflows.
    // That must show as error 6 in a box and leave the number as it is.
    WriteLedger(control, {.pages = 3, .configure = [&] { control.Put("Reporte_PaginaNo", 2147483647); }});
    EXPECT_EQ(boxes.Seen().at(0).title, L"VelmoraPrinter  6");
    EXPECT_EQ(control.Get("Reporte_PaginaNo").Int(), 2147483647);
    EXPECT_TRUE(control.Call("SAVE_PDF", FullPath(L"mayor.pdf")).Bool());
    EXPECT_EQ(OutputOf("pdftotext mayor.pdf - | grep -c 'Cifras en pesos'"), "3\n");
    // The pattern begins after the accented letter, so the shell command stays plain ASCII. 60 is
    // 20 rows on each of three pages: the failed count may not swallow a row, a footer or a total.
    EXPECT_EQ(OutputOf("pdftotext mayor.pdf - | grep -c 'liza [0-9]'"), "60\n");
    EXPECT_EQ(OutputOf("pdftotext mayor.pdf - | grep -c 'TOTAL PAGINA'"), "3\n");
}

TEST_F(Composing, TakesValuesOfEveryTypeInAnyLocale) {
    // The large values need more digits than a double holds. The Decimal is (2^96 - 1) / 1000 =
    // 79228162514264337593543950.335, which rounds to .34. The Currency is 900719925474099.3450
    // and rounds to .35. A Date counts as its day number, and an empty value as zero.
    const std::pair<Value, const wchar_t*> amounts[] = {
        {Value(200).As(VT_UI1), L"200.00"},
        {Value(100).As(VT_I1), L"100.00"},
        {int16_t{32767}, L"32,767.00"},
        {Value(65535).As(VT_UI2), L"65,535.00"},
        {2147483647, L"2,147,483,647.00"},
        {Value(4294967295.0).As(VT_UI4), L"4,294,967,295.00"},
        {std::numeric_limits<int64_t>::max(), L"9,223,372,036,854,775,807.00"},
        {Value(L"18446744073709551615").As(VT_UI8), L"18,446,744,073,709,551,615.00"},
        {0.1f, L"0.10"},
        {1.005, L"1.01"},
        {Currency{900'719'925'474'099'3'450}, L"900,719,925,474,099.35"},
        {Decimal{false, 0xFFFFFFFF, ~uint64_t{0}, 3}, L"79,228,162,514,264,337,593,543,950.34"},
        {Date{38781.5}, L"38,781.50"},
        {Local(L" 1,234.565 "), L"1,234.57"},
        {Value(), L"0.00"},
    };
    constexpr int kWidth = 40;
    BeginWithoutHeader();
    control.Call("LF");
    // A line feed on a line without cells writes one blank cell, which opens the expected page.
    std::wstring expected = L" ^95\r\n";
    for (const auto& [value, text] : amounts) {
        control.Call("PrnNum", value, kWidth, 2, true, true);
        control.Call("LF");
        expected += std::wstring(kWidth - wcslen(text), L' ') + Local(text) + L"^95\r\n";
    }

    // Null prints as six blanks and the variable receives 0. Day 38781 and the text "5/3/2006",
    // read with the day first, are both 5 March 2006, a Sunday.
    Value noDate = Null{};
    control.Call("PrnDate", &noDate);
    control.Call("PrnDate", Date{38781}, 11);
    control.Call("PrnDate", L"5/3/2006", 13);
    control.Call("PrnNum2Str", Currency{-1234'5000}, 11, 6);
    control.Call("Using", L"###.##", 5.1f);
    control.Call("PrintUSING", L"\\    \\ ##,###.## #.##", Array(L"Señor", -1234.5, Value()));
    // Each value ends its cell with ^95. The blanks between the fields of a PrintUSING format go
    // to the front of the next cell, and the negative amount is enclosed in ^80 and ^81.
    expected += Local(L"      ^955 de Marzo del 2006^95Domingo^95 $-1,234.50^95  5.10^95") +
                Local(L"Señor ^95 ^80-1,234.50^81^95 0.00^95\r\n");
    EXPECT_EQ(noDate.Int(), 0);
    EXPECT_THAT(EndAndReadPages(), ElementsAre(expected));
}

TEST_F(Composing, TextIsComposedAndWhatTheCodePageLacksIsOneQuestionMark) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Jose\u0301", L"José"},                     // A base letter and its accent.
        {L"n\u0303o", L"ño"},                         //
        {L"\u212B", L"Å"},                            // A sign that is the letter.
        {L"q\u0301", L"q?"},                          // No letter holds both.
        {L"\U0001F600\U0001F44D\U0001F3FD", L"???"},  // Two units each.
        {L"\uFB01n", L"?n"}};                         // A ligature stays one character.
    BeginWithoutHeader();
    control.Call("LF");
    std::wstring expected = L" ^95\r\n";
    for (const auto& [text, stored] : cases) {
        control.Call("PrnLf", text);
        control.Call("PrintUSING", L"\\    \\", Array(text));  // A variant takes the same way.
        // The field is six wide, its two backslashes included, and is padded by the stored length.
        // "Jose" with a separate accent has five units but is stored as four characters, so it
        // gets two blanks.
        const std::wstring field = std::wstring(stored) + std::wstring(6 - wcslen(stored), L' ') + L"^95";
        expected += std::wstring(stored) + L"\r\n" + field + L"\r\n";
    }
    EXPECT_THAT(EndAndReadPages(), ElementsAre(expected));
}

TEST_F(Composing, PictureReferencesHaveAPointInAnyLocale) {
    BeginWithoutHeader();
    for (const char* file : {"a.bmp", "b.jpg", "c.gif"}) {
        // The stored size is in centimetres: 120 / 96 x 2.54 = 3.175 wide and 60 / 96 x 2.54 =
        // 1.5875 high. These numbers and the 1.5 must keep their points even where the locale
        // writes a comma.
        EXPECT_TRUE(control.Call("InsertaImagenArchivo", MakePicture(file), 1.5, 2).Bool()) << file;
    }
    control.Call("LF");
    // 120 by 60 pixels at 96 to the inch.
    // A picture takes no cell: the line's only cell is the blank that the line feed writes.
    EXPECT_THAT(EndAndReadPages(), ElementsAre(L"^901,1.5,2,3.175,1.5875^91"
                                               L"^902,1.5,2,3.175,1.5875^91"
                                               L"^903,1.5,2,3.175,1.5875^91 ^95\r\n"));
}

// The tops of the words "uno" and "dos" on the first page of a PDF, in points.
std::vector<std::string> TopsOfTwoLines(const std::string& file) {
    const std::string boxes = OutputOf("pdftotext -bbox -l 1 " + file + " -");
    std::vector<std::string> tops;
    for (const char* word : {">uno<", ">dos<"}) {
        // pdftotext gives each word an element with its box in the attributes before the text.
        // Searching backwards from the word finds the yMin of its own element, and the 6 skips
        // yMin=" up to the number.
        const size_t end = boxes.find(word);
        const size_t top = boxes.rfind("yMin=\"", end) + 6;
        tops.push_back(boxes.substr(top, boxes.find('"', top) - top));
    }
    return tops;
}

TEST_F(Composing, LinesPerInchOtherThanSixEightOrTenAreRefusedOrReadAsEight) {
    boxes.Expect(L"NO DE LPI EQUIVOCADO.", IDOK, [] { Screenshot("refused.png"); });
    BeginWithoutHeader();
    // 10 is accepted without a box and 7 is refused with one. The 100 lines checked below belong
    // to the 10, so a refusal leaves the earlier setting in force.
    control.Call("ConfigurarPagina", -1, 10);
    control.Call("ConfigurarPagina", -1, 7);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].buttons, std::vector<int>{IDOK});
    EXPECT_EQ(Number("Pagina_Lineas"), 100);

    // Every line a ninth of an inch below the one before, as at 8.
    for (const wchar_t* setting : {L"7", L"1e10", L"x"}) {
        // The setting is written before the report begins. A value read from there is not refused
        // with a box but replaced, whether it is a wrong number, far too large or no number.
        PutSetting(L"LPI", setting);
        BeginWithoutHeader();
        EXPECT_EQ(Number("Pagina_Lineas"), 78);
        control.Call("PrnLf", L"uno");
        control.Call("PrnLf", L"dos");
        control.Call("EndDoc");
        const std::string file = "lpi " + ToUtf8(setting) + ".pdf";
        ASSERT_TRUE(control.Call("SAVE_PDF", ToWide(file)).Bool());
        // The file name contains a blank, so it is quoted for the shell.
        const auto tops = TopsOfTwoLines("'" + file + "'");
        // A PDF has 72 points to the inch, so eight lines to the inch stand 72 / 8 = 9 points
        // apart.
        EXPECT_NEAR(std::stod(tops[1]) - std::stod(tops[0]), 9, 0.05) << ToUtf8(setting);
    }
}

TEST_F(Composing, BadInputGetsTheLoggersBoxAndLeavesThePagesWhole) {
    BeginWithoutHeader();
    // Twenty header lines are accepted without a box. The twenty-first is refused further down
    // with error 9.
    for (int line = 1; line <= 20; ++line) control.Call("Encabezado", L"Encabezado");
    control.Call("PrnLf", L"uno");
    control.Call("FF");
    control.Call("PrnLf", L"dos");

    // Runs one bad call. The box must name the member that failed, and its title must end in the
    // error number. The box is registered before the call because it opens during it.
    const auto refuses = [&](const char* member, int number, const auto&... arguments) {
        boxes.Expect(L"Módulo PAGINOR." + ToWide(member) + L'.', IDCANCEL);
        control.Call(member, arguments...);
        EXPECT_EQ(boxes.Seen().at(boxes.Seen().size() - 1).title,
                  L"VelmoraPrinter  " + std::to_wstring(number))
            << member;
    };
    refuses("PrnNum", 13, L"doce", 10);
    refuses("PrnNum", 5, 12, -1);
    refuses("PrnNum", 6, std::numeric_limits<double>::quiet_NaN(), 10);
    refuses("PrnNum2Str", 94, Null{}, 10);
    refuses("PrnDate", 13, L"ayer");
    refuses("Espacios", 5, -1);
    refuses("LF", 6, 256);
    refuses("Encabezado", 9, L"Veintiuno");
    refuses("PrintUSING", 9, L"###", Array());
    // The text "Neto" and the first number are valid and only the second value fails. The call
    // must still leave nothing on the page, so the output may not be written field by field before
    // all values are known.
    refuses("PrintUSING", 94, L"Neto ### ###", Array(1, Null{}));
    for (const double size : {0.0, -12.0, 1638.5}) {
        refuses("Font", 5, L"Arial", size);
        EXPECT_THAT(boxes.Seen().back().text, HasSubstr(L"Argumento o llamada a procedimiento no válida"));
    }

    control.Call("PrnLf", L"tres");
    // The whole pages are compared, so a cell or line break left behind by a refused call would
    // show. "tres" must follow "dos" directly.
    EXPECT_THAT(EndAndReadPages(), ElementsAre(L"uno ^95\r\n", L"dos ^95\r\ntres\r\n"));
}

}  // namespace
}  // namespace velmora::e2e
