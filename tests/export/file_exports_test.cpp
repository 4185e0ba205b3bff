// The CSV, worksheet and text exports, as the commands run them.
#include <bit>
#include <filesystem>
#include <functional>

#include "common/error.h"
#include "common/little_endian.h"
#include "common/text.h"
#include "support/core_test.h"

namespace velmora {
namespace {

using namespace std::string_literals;
using ::testing::EndsWith;
using ::testing::StartsWith;

// Runs the export commands against the fake shell, message boxes and settings, and reads the
// resulting file from disk. Reports come in three ways: printed live through Row and Compose,
// saved and loaded again through Reopen, or given as raw page text through Adopt. The difference
// matters, because a live report still knows which lines are titles.
class FileExports : public ControlTest {
protected:
    FileExports() { shell.chosenFile = L"out"; }

    // Ends the report and gives the file.
    std::string Export(int32_t command) {
        // An open report would make the command ask first, and that box would break the check for
        // a single message.
        control.EndDoc();
        control.OnCommand(command);
        EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr(L"terminada")));
        return ReadWholeFile("out");
    }

    // Only whole line ends are shortened, so a lone carriage return inside a cell still shows in
    // the result.
    std::string Csv() { return ReplaceAll(Export(vbExportar_CSV), "\r\n", "\n"); }

    std::string Sheet() {
        Export(vbExportar_XLS);
        // The script prints a row per line with bars between the cells. Text has a mark in front,
        // such as < or ^, and a number is followed by its format in brackets.
        return OutputOf(VELMORA_TESTS_DIR "/support/read_worksheet.py out");
    }

    // A report of exactly these pages, as a reopened one is.
    void Adopt(const std::vector<std::string>& bodies) {
        Begin();
        PageStore pages;
        for (const std::string& body : bodies) pages.Add(body);
        report().AdoptPages(std::move(pages));
        // Marks the report as ended, so the commands run without asking about an open document.
        report().m_bDocumentoAbierto = false;
    }

    void Row(std::string_view text) {
        report().Prn(text);
        report().LF();
    }

    // Each page is a line.
    void Compose(std::initializer_list<std::string_view> pages) {
        for (const std::string_view text : pages) {
            Row(text);
            control.FF();
        }
    }

    void Reopen() {
        control.EndDoc();
        std::wstring path = L"saved";
        // The file is read only if saving succeeded, and what is loaded takes the place of the
        // report in memory.
        ASSERT_TRUE(control.ArchivoGrabar(path) && control.ArchivoLeer(path));
    }

    void MakePrinterModels() {
        PrinterTable table;
        for (const char* name : {"A", "B"}) {
            // The count is raised before it is used, so models stand from index 1 and A is the
            // first. Each code names its model: "{8A}" can come only from A, "{bB}" only from B.
            REG_IMPRESORA& model = table.g_aImpresorasTexto[++table.g_byNumImpresorasTexto];
            model.SetName(std::wstring(1, name[0]));
            model.abyLPI8.Assign("{8"s + name + "}");
            model.abyBold.Assign("{b"s + name + "}");
        }
        EXPECT_TRUE(table.Save());
    }
};

// One line of a report, or one title, with the text expected from each of the two exports.
struct LineCase {
    std::string line, csv, sheet;
};

TEST_F(FileExports, ReportLinesAreCutAtSeparators) {
    // The mark ^95 ends a cell, and a mark's number has two digits, so "^953" is a separator
    // followed by a 3. Other marks leave no trace in the cell: "b^50" gives "b". Blanks around a
    // cell are dropped, but a cell of blanks still takes its column. A CSV row with cells ends in
    // a comma, and a cell is quoted when it has a comma, a quote or a line break in it.
    const LineCase cases[] = {
        {"JUAN P\xC9REZ^95    1,234.50^95\r\n", "JUAN P\xC9REZ,\"1,234.50\",\n",
         "<JUAN PÉREZ|1234.5 [#,##0.00]\n"},
        {"AB^95C", "AB,C,\n", "<AB|<C\n"},
        {"A^95^95B^95  ^95C^12", "A,,B,,C,\n", "<A||<B|<|<C\n"},
        {"A^95  \r\n", "A,,\n", "<A|<\n"},
        {"^80  -5.00^95^81 ^81\r\n", "-5.00,\n", "-5.0 [#,##0.00]\n"},
        {"  \r\n^1 \r\n\r\nx", "\nx,\n", "\n<x\n"},
        {"^9099,1.5,2,4,3^91A^50Arial^^519.5^B^52^95C", "AB,C,\n", "<AB|<C\n"},
        // A picture used to write an empty cell before itself; reports saved then still read so.
        {"^95^901,1,1,1,1^91a^95b^95\r\n", ",a,b,\n", "|<a|<b\n"},
        {"a^\r\nb^50\r\nc^95d", "a,\nb,\nc,d,\n", "<a\n<b\n<c|<d\n"},
        {"a\r\nb\xA4", "a,\nb\xA4,\n", "<a\n<b¤\n"},
        // Octal, as a hex escape would take the "a" after the N with tilde.
        {"P\xF3liza^95Baj\xEDo^95\321and\xFA^95\x80 5", "P\xF3liza,Baj\xEDo,\321and\xFA,\x80 5,\n",
         "<Póliza|<Bajío|<Ñandú|<€ 5\n"},
        {"A|B   C!D", "A|B   C!D,\n", "<A|B   C!D\n"},
        {"\"A\" b^953\" x^953\", y", "\"\"\"A\"\" b\",3\" x,\"3\"\", y\",\n", "<\"A\" b|<3\" x|<3\", y\n"},
        {"uno\rdos^95tres\n\"4\"^95\n\r^95x", "\"uno\rdos\",\"tres\n\"\"4\"\"\",\"\n\r\",x,\n",
         "<uno\rdos|<tres\n\"4\"|<\n\r|<x\n"},
        {std::string(300, 'x'), std::string(300, 'x') + ",\n", "<" + std::string(255, 'x') + "\n"},
    };
    // The last case has 300 letters. The CSV keeps them all, while the sheet keeps 255, the
    // longest text that its writer accepts, instead of failing on the rest.
    for (const auto& [line, csv, sheet] : cases) {
        Adopt({line});
        EXPECT_EQ(Csv(), csv);
        EXPECT_EQ(Sheet(), sheet);
    }
}

// Whichever call puts it there, before the first row or between two items: the amounts stay in their column.
TEST_F(FileExports, APictureTakesNoCell) {
    pictures.Add(L"logo.bmp", 96, 48);
    // The same picture is also known as handle 1, the number that the second and third calls pass.
    pictures.handles[1] = pictures.files[L"logo.bmp"];
    const std::function<void()> inserts[] = {
        [&] {
            control.InsertaImagenArchivo(L"logo.bmp", {1, 1, 1, 1}, false, false);
        },
        [&] {
            control.InsertaImagenHdc(1, {1, 1, 1, 1});
        },
        [&] {
            control.InsertaImagenWindow("1", {1, 1, 1, 1});
        },
    };
    for (const auto& insert : inserts) {
        Begin();
        insert();
        report().Prn("uno");
        report().Prn("1.50");
        report().LF();
        report().Prn("dos");
        // Here the picture falls between a name and its amount. If it took a cell, 2.50 would move
        // to the third column while 1.50 stayed in the second.
        insert();
        report().Prn("2.50");
        report().LF();
        Row("tres");
        // The empty first line belongs to a live report under the default settings; adopted pages
        // have none of their own accord.
        EXPECT_EQ(Csv(), "\nuno,1.50,\ndos,2.50,\ntres,\n");
        EXPECT_EQ(Sheet(), "\n<uno|1.5 [#,##0.00]\n<dos|2.5 [#,##0.00]\n<tres\n");
    }
}

// A report read back from its file, too, keeps each line of a memo in the memo's column.
TEST_F(FileExports, TheLaterLinesOfAMemoKeepEveryCellInItsColumn) {
    const char* rows[][2] = {{"A-1", "plano"}, {"B-2", "uno\r\ndos"}, {"C-3", "plano"}};
    for (const auto& [order, memo] : rows) {
        // The memo "uno\r\ndos" needs two lines. The second begins with an empty cell in place of
        // the order, and the items printed after the memo follow on that last line:
        // ",dos,123.45,fin,".
        for (const auto& [text, width] : {std::pair{order, 6}, {memo, 12}, {"    123.45", 0}, {"fin", 5}}) {
            int16_t fitted = static_cast<int16_t>(width);
            control.Prn(text, fitted, 0, vbNone, true);
        }
        report().LF();
    }
    const std::string csv = "\nA-1,plano,123.45,fin,\nB-2,uno,\n,dos,123.45,fin,\nC-3,plano,123.45,fin,\n";
    const std::string sheet =
        "\n<A-1|<plano|123.45 [#,##0.00]|<fin\n<B-2|<uno\n|<dos|123.45 [#,##0.00]|<fin\n"
        "<C-3|<plano|123.45 [#,##0.00]|<fin\n";
    EXPECT_EQ(Csv(), csv);
    EXPECT_EQ(Sheet(), sheet);
    // The saved report has to hold enough to tell the memo's columns again, so the expected texts
    // are the same as before.
    Reopen();
    EXPECT_EQ(Csv(), csv);
    EXPECT_EQ(Sheet(), sheet);
}

TEST_F(FileExports, TitlesAreCutAtBarsAndGaps) {
    // Titles have no cell marks to go by, and ^95 does not cut them: "NOM" and "BRE" join into
    // one. Bars and exclamation marks cut, and so do gaps. Two blanks are a gap for the CSV, while
    // the sheet leaves "AB  C" whole and cuts at four. No gap cuts a cell whose second character
    // is a blank, as in "A B    C" or the "C    D" left over from "AB    C    D".
    const LineCase cases[] = {
        {"  NOMBRE      SUELDO", "NOMBRE,SUELDO,", "^NOMBRE|^SUELDO"},
        {"AB  C", "AB,C,", "^AB  C"},
        {"A B    C", "A B    C,", "^A B    C"},
        {"AB C    D", "AB C,D,", "^AB C|^D"},
        {"AB    C    D", "AB,C    D,", "^AB|^C    D"},
        {"|A|   |B!   !2024", ",A,,B,,2024,", "|^A||^B|^|2024.0 [0]"},
        {"^1 NOM^95^50Arial^BRE", "NOMBRE,", "^NOMBRE"},
    };
    std::string csv = "\n", sheet = "\n";
    // All the titles go into one header, so the expected texts grow by a row for each, and the
    // single report line comes after them.
    for (const LineCase& title : cases) {
        control.Encabezado(title.line);
        csv += title.csv + "\n";
        sheet += title.sheet + "\n";
    }
    Compose({"uno"});
    EXPECT_EQ(Csv(), csv + "uno,\n");
    EXPECT_EQ(Sheet(), sheet + "<uno\n");
}

// Both pages carry the header, yet a live report exports its titles once and cut into cells. Once
// reopened, the header is plain page text, so it comes on every page as an uncut line, "AB  CD".
// With manual paging neither the title nor the range is written.
TEST_F(FileExports, TitlesComeOnceAndNoReportLineIsTakenForOne) {
    const struct {
        int32_t kind;
        bool manual;
        std::string title, live, reopened;
    } cases[] = {
        {vbEncabezadoautomatico, false, "AB  CD", "rango,\n\nAB,CD,\n1,\n2,\n",
         "rango,\nAB  CD,\n1,\nAB  CD,\n2,\n"},
        {vbEncabezadoSemiAutomatico, false, "AB  CD", "AB,CD,\n1,,\n2,,\n", "AB  CD,\n1,,\nAB  CD,\n2,,\n"},
        {vbEncabezadoManual, false, "AB  CD", "AB,CD,\n1,\n2,\n", "AB  CD,\n1,\nAB  CD,\n2,\n"},
        {vbEncabezadoManual, false, "\xA4", "1,\n2,\n", ""},
        {vbEncabezadoNinguno, false, "AB  CD", "1,,\n2,,\n", "1,,\n2,,\n"},
        {vbEncabezadoautomatico, true, "AB  CD", "1,,\n2,,\n", "1,,\n2,,\n"},
    };
    for (const auto& [kind, manual, title, live, reopened] : cases) {
        Begin();
        control.ConfigurarEncabezado(kind);
        control.ConfigurarImpresion(manual);
        control.Reporte_Rango("rango");
        control.Encabezado(title);
        // The footer is in none of the expected texts: exports leave it out.
        control.PiePagina("pie");
        Compose({"1", "2"});
        EXPECT_EQ(Csv(), live) << kind;
        // Two pages, each followed by a page break, leave the report on its third page, and
        // exporting must not move it.
        EXPECT_EQ(control.Pagina_Pos(), 3);
        // An empty text means that the case has no reopened half.
        if (reopened.empty()) continue;
        Reopen();
        EXPECT_EQ(Csv(), reopened) << kind;
    }
}

// The header has one title on the first two pages and a second one from then on. Skipping as many
// lines on every page as the final header has would lose the rows 1 and 2.
TEST_F(FileExports, AHeaderThatGrowsLaterCostsNoLineOfTheEarlierPages) {
    control.Encabezado("A");
    Compose({"1", "2"});
    control.Encabezado("B");
    Compose({"3"});
    EXPECT_EQ(Csv(), "\nA,\n1,\n2,\n3,\n");
}

TEST_F(FileExports, AmountsKeepTheirDigitsUnderEitherDecimalSymbol) {
    // The cells expected when the report began under the decimal point and under the decimal
    // comma. The same text may be a number in both, as "1,234" is 1234 in one and 1.234 in the
    // other. Leading zeros keep a text such as "00123" from becoming a number, though "-05" does
    // become -5. Fifteen digits are still turned into a number and sixteen are not, since a double
    // cannot hold every number of that length exactly.
    const struct {
        std::string text, point, comma;
    } cases[] = {
        {"2024", "2024.0 [0]", "2024.0 [0]"},
        {"-1,234.05", "-1234.05 [#,##0.00]", "<-1,234.05"},
        {"-1.234,05", "<-1.234,05", "-1234.05 [#,##0.00]"},
        {"1,234", "1234.0 [#,##0]", "1.234 [#,##0.00]"},
        {"1.234", "1.234 [#,##0.00]", "1234.0 [#,##0]"},
        {"234.50", "234.5 [#,##0.00]", "<234.50"},
        {"$ 0,07", "<$ 0,07", "<$ 0,07"},
        {"$1,000.10", "1000.1 [#,##0.00]", "<$1,000.10"},
        {"0,07 \x80", "<0,07 €", "0.07 [#,##0.00]"},
        {"999999999999.99", "999999999999.99 [#,##0.00]", "<999999999999.99"},
        {"1,234,567,890.12", "1234567890.12 [#,##0.00]", "<1,234,567,890.12"},
        {"1.234.567.890,12", "<1.234.567.890,12", "1234567890.12 [#,##0.00]"},
        {"-123,456,789,012,345", "-123456789012345.0 [#,##0]", "<-123,456,789,012,345"},
        {"$-999,999,999,999.9999", ">$-999,999,999,999.9999", "<$-999,999,999,999.9999"},
        {"1234567890123456", ">1234567890123456", ">1234567890123456"},
        {"0.000000000000000001", "1e-18 [#,##0.00]", "<0.000000000000000001"},
        {"00123", "<00123", "<00123"},
        {"050306", "<050306", "<050306"},
        {"05", "<05", "<05"},
        {"0", "0.0 [0]", "0.0 [0]"},
        {"0.50", "0.5 [#,##0.00]", "<0.50"},
        {"0,50", "<0,50", "0.5 [#,##0.00]"},
        {"-0.5", "-0.5 [#,##0.00]", "<-0.5"},
        {"-05", "-5.0 [0]", "-5.0 [0]"},
        {"0,123", "<0,123", "0.123 [#,##0.00]"},
        {"15/01/2024", "<15/01/2024", "<15/01/2024"},
        {"15.01.2024", "<15.01.2024", "<15.01.2024"},
        {"12E3", "<12E3", "<12E3"},
        {"1E999", "<1E999", "<1E999"},
    };
    std::string page, point, comma;
    for (const auto& amount : cases) {
        page += "  " + amount.text + "^95\r\n";
        point += amount.point + "\n";
        comma += amount.comma + "\n";
    }
    Adopt({page});
    // The locale changes after the report has begun, which must not alter how its amounts are
    // read. Adopting the page again begins a new report, and that one takes the comma.
    locale.UseDecimalComma();
    EXPECT_EQ(Sheet(), point) << "the report keeps the symbols that it began with";
    Adopt({page});
    EXPECT_EQ(Sheet(), comma);
}

TEST_F(FileExports, TheSheetIsSetUpWithTheHostsWidths) {
    Compose({"x"});
    report().settings.m_sReferencia = "ref";
    control.ExcelColWidth("10.5,200, 25"s);
    // The part that the four margin records share: the high byte of the type, the length 8, and
    // 1.5 as a double.
    const std::string margin = "\0\x08\0\0\0\0\0\0\0\xF8\x3F"s;
    // Columns 1 to 5 first get the width 18, and the host's widths come later in the file. Of
    // those, 10.5 is written as 10 and 25 as 0x19, for the columns numbered 0 and 2. The 200 is
    // left out, as the writer would refuse it.
    EXPECT_THAT(
        Export(vbExportar_XLS),
        HasSubstr("\x2B\0\x02\0\0\0\x28"s + margin + "\x26" + margin + "\x27" + margin + "\x29" + margin +
                  "\x24\0\x04\0\0\x04\0\x12\x31\0\x0A\0\xA0\0\0\0\x05"s + "Arial\x15\0\x04\0\x03ref"s +
                  "\x24\0\x04\0\0\0\0\x0A\x24\0\x04\0\x02\x02\0\x19\x04"s));

    // Below a character a column would be hidden, or read as 251 characters wide for -5: it keeps its width.
    control.ExcelColWidth("-5,0,0.5,1,-0.5,12"s);
    // Only the fourth and sixth widths give a record, 1 for column 3 and 12 for column 5, and the
    // next byte already starts the cell.
    EXPECT_THAT(Export(vbExportar_XLS), HasSubstr("\x15\0\x04\0\x03ref"s + "\x24\0\x04\0\x03\x03\0\x01"s +
                                                  "\x24\0\x04\0\x05\x05\0\x0C\x04\0"s));

    // An empty entry is no number and stops the export with error 13. The second list has 256
    // widths and overflows.
    control.ExcelColWidth("10,,25"s);
    control.OnCommand(vbExportar_XLS);
    control.ExcelColWidth(ReplaceAll(std::string(255, 'x'), "x", "9,") + "9");
    control.OnCommand(vbExportar_XLS);
    EXPECT_THAT(messages.Take(), ElementsAre(L"EXPORT_XLS 13", L"EXPORT_XLS 6"));
}

// The sheet's writer refuses a row that it cannot number, so the row never wraps round onto the first.
// Whatever it did write goes with the failure: the file of that name stays as it was.
TEST_F(FileExports, ARowBeyondTheSheetIsReportedAndKeepsTheOlderFile) {
    std::string page;
    // The sheet can number 65536 rows, so just the last one is refused, after all the others were
    // accepted.
    for (int row = 1; row <= 65537; ++row) page += std::to_string(row) + "\r\n";
    Adopt({page});
    WriteWholeFile("out", "the earlier one");
    control.OnCommand(vbExportar_XLS);
    EXPECT_THAT(messages.Take(), ElementsAre(L"EXPORT_XLS 6"));
    EXPECT_EQ(ReadWholeFile("out"), "the earlier one");
    // The export's working file would have a name that starts with "out.", so none may remain
    // beside the older file.
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        EXPECT_THAT(entry.path().filename().string(), ::testing::Not(StartsWith("out.")))
            << "a working file is left";
    }
}

TEST_F(FileExports, ExcelOpensTheSheetOnRequest) {
    Compose({"x"});
    Export(vbExportar_XLS);
    EXPECT_THAT(automation.calls, IsEmpty());

    // The first attempt to open the workbook fails and the second goes through. The counter falls
    // only on such calls, because the name is compared first.
    int failures = 1;
    automation.onCall = [&](const std::string& call) {
        if (call.starts_with("Workbooks") && failures-- > 0) throw Error(1004, L"Excel", L"ocupado");
    };
    messages.answers = {Answer::Yes, Answer::Retry};
    control.OnCommand(vbExportar_XLS);
    EXPECT_THAT(messages.Take(), ElementsAre(L"Exportación a  'out'  terminada\r\n¿Desea abrir el arhivo?",
                                             L"EXPORT_XLS 1004"));
    // Excel is created once although opening was tried twice: Retry repeats the opening on the
    // same application object.
    EXPECT_THAT(automation.calls,
                ElementsAre("create excel.application", "Workbooks.Open(\"out\")", "Visible=true"));
    EXPECT_EQ(automation.objectsHeld, 0);

    // Without Excel the sheet itself is still written and announced; only opening it fails.
    automation.installed = false;
    messages.answers = {Answer::Yes};
    control.OnCommand(vbExportar_XLS);
    EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr(L"terminada"), L"EXPORT_XLS 429"));
}

TEST_F(FileExports, TextHasTheChosenModelsCodesOrNone) {
    MakePrinterModels();
    Adopt({"a\xF1o ^11\xD1\r\n", "", "fin\r\n"});
    control.ConfigurarImpresion(true);
    // The accented letters change to the bytes of the DOS code page, F1 into A4 and D1 into A5.
    // This command drops the mark ^11, which the other one turns into the model's code for bold.
    // The empty page adds nothing.
    EXPECT_EQ(Export(vbExportar_Txt), "a\xA4o \xA5\r\nfin\r\n");
    EXPECT_EQ(control.Pagina_Pos(), 3);
    // A bare "B" matches no model, so the first one, A, is used. Padded with blanks to 20
    // characters, the stored form of the name, it finds B.
    settings.values[L"Impresora solo texto"] = L"B";
    EXPECT_EQ(Export(vbExportar_Prn), "{8A}a\xA4o {bA}\xA5\r\nfin\r\n") << "the name's blanks count";
    settings.values[L"Impresora solo texto"].resize(20, L' ');
    EXPECT_EQ(Export(vbExportar_Prn), "{8B}a\xA4o {bB}\xA5\r\nfin\r\n");
}

TEST_F(FileExports, TextOfAReopenedReportKeepsTheFirstLineOfEachPage) {
    MakePrinterModels();
    // Accepts other boxes beside the one sought, unlike Export, and does not end the report, which
    // a reopened one does not need.
    const auto text = [&] {
        control.OnCommand(vbExportar_Txt);
        EXPECT_THAT(messages.Take(), ::testing::Contains(HasSubstr(L"terminada")));
        return ReadWholeFile("out");
    };
    for (const int32_t kind : {vbEncabezadoautomatico, vbEncabezadoManual, vbEncabezadoNinguno}) {
        Begin();
        control.ConfigurarEncabezado(kind);
        control.ConfigurarImpresion(false, false, false, false);
        control.Encabezado("titulo");
        Compose({"uno", "dos"});
        control.EndDoc();
        const std::string live = text();
        EXPECT_THAT(live, HasSubstr("dos"));
        // The live text is the measure. If the first line of a reopened page were taken for a
        // title and skipped, the two would differ.
        Reopen();
        EXPECT_EQ(text(), live) << kind;
    }
}

TEST_F(FileExports, TextGoesBeyond32767Pages) {
    MakePrinterModels();
    // 40000 is more than a signed 16-bit page number can count. Only the last page has text, so
    // the output shows that the export got there.
    std::vector<std::string> pages(40000);
    pages.back() = "fin\r\n";
    Adopt(pages);
    control.ConfigurarImpresion(true);
    EXPECT_EQ(Export(vbExportar_Txt), "fin\r\n");
}

// What sets one export command apart: the key under which it keeps its folder and reports its
// errors, the name and filter that it offers, and the start of its closing message.
struct Format {
    int32_t command;
    std::wstring key, extension, filter, done;
};

// The filters hold null characters between their parts. The s suffix keeps them; a plain literal
// would end at the first one.
const Format kFormats[] = {
    {vbExportar_CSV, L"EXPORT_CSV", L".csv", L"Exportacion excel (*.csv)\0*.csv\0"s,
     L"Exportación a  'D:\\x'  terminada."},
    {vbExportar_XLS, L"EXPORT_XLS", L".xls", L"Exportacion excel (*.xls)\0*.xls\0"s,
     L"Exportación a  'D:\\x'  terminada\r"},
    {vbExportar_Txt, L"EXPORT_TXT", L".txt", L"Impresión texto (*.prn)\0*.prn\0"s,
     L"Exportación terminada en archivo 'D:\\x'."},
    {vbExportar_Prn, L"EXPORT_TXT", L".prn", L"Impresión texto (*.prn)\0*.prn\0"s,
     L"Exportación terminada en archivo 'D:\\x'."},
};

TEST_F(FileExports, EachAsksAboutAnOpenReportAndThenForItsFile) {
    MakePrinterModels();
    for (const Format& format : kFormats) {
        Begin();
        Row("pendiente");
        // Cleared for each format, so that the first dialog and the stored folder checked below
        // are its own.
        shell.dialogs.clear();
        settings.values.clear();
        // The report is still open and no answer is queued, so the command asks, is not told Yes,
        // and stops before the file dialog.
        control.OnCommand(format.command);
        EXPECT_THAT(shell.dialogs, IsEmpty());

        shell.chosenFile = L"D:\\x";
        messages.answers = {Answer::Yes};
        control.OnCommand(format.command);
        // The boxes of both commands are taken together: the question twice, then the message that
        // the second one is done.
        EXPECT_THAT(messages.Take(),
                    ElementsAre(HasSubstr(L"cancelarla"), HasSubstr(L"cancelarla"), StartsWith(format.done)));
        EXPECT_THAT(ReadWholeFile("D:\\x"), HasSubstr("pendiente"));
        EXPECT_EQ(shell.dialogs.at(0).file, L"C:\\Quorvel" + format.extension);
        EXPECT_EQ(shell.dialogs.at(0).filter, format.filter);
        EXPECT_EQ(settings.values[format.key], L"D:\\");

        // No chosen file stands for a cancelled dialog, which ends the command without a message.
        // The report was ended by the Yes above, so there is no question either.
        shell.chosenFile.reset();
        control.OnCommand(format.command);
        EXPECT_THAT(messages.Take(), IsEmpty());
    }
}

// The report is long enough for the disk to fill in the middle of the pages as well as on closing.
TEST_F(FileExports, AFailedWriteIsNeverAnnouncedAsDoneAndRetryCompletesIt) {
    MakePrinterModels();
    // More than 300,000 bytes of text, so that a limit of 100,000 falls well inside the pages.
    for (int line = 0; line < 1500; ++line) Row(std::to_string(line) + std::string(200, 'x'));
    std::optional<FullDisk> disk;
    // The disk gets its room back as soon as a box opens, as if the user had cleared it before
    // choosing Retry.
    messages.whileOpen = [&] { disk.reset(); };
    for (const Format& format : kFormats) {
        const std::string whole = Export(format.command);
        // The disk fills at the first byte, in the middle, and with just the last byte missing.
        for (const size_t room : {size_t{0}, size_t{100000}, whole.size() - 1}) {
            SCOPED_TRACE(::testing::Message() << format.extension << " " << room);
            disk.emplace(room);
            control.OnCommand(format.command);
            EXPECT_THAT(messages.Take(), ElementsAre(EndsWith(L" 61")));

            // The first box lifted the limit, so it has to be set again before Retry is tried.
            disk.emplace(room);
            messages.answers = {Answer::Retry};
            control.OnCommand(format.command);
            EXPECT_THAT(messages.Take(), ElementsAre(EndsWith(L" 61"), HasSubstr(L"terminada")));
            // Compared as a truth value, so that a failure does not print both long texts.
            EXPECT_TRUE(ReadWholeFile("out") == whole);
        }
        // A missing folder is another error, 76, and leaves no file to complete. The name is put
        // back afterwards for the next format.
        shell.chosenFile = L"missing/out";
        control.OnCommand(format.command);
        EXPECT_THAT(messages.Take(), ElementsAre(format.key + L" 76"));
        shell.chosenFile = L"out";
    }
}

}  // namespace
}  // namespace velmora
