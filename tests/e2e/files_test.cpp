// The saved report and the worksheet, CSV and text exports, through the real save dialog.
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <utility>

#include "common/code_page.h"
#include "common/file.h"
#include "common/little_endian.h"
#include "document/page_store.h"
#include "e2e/support/e2e_test.h"
#include "e2e/support/office.h"

namespace velmora::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::EndsWith;

constexpr const char* kPrintCsv = R"py(python3 -X utf8 -c "import csv
for row in csv.reader(open('mayor.csv', encoding='cp1252')): print('|'.join(row))")py";

class Files : public ControlTest {
protected:
    // Gives the name that the dialog proposed.
    std::wstring Command(int command, const std::wstring& file) {
        std::wstring proposed;
        {
            Meanwhile user([&] { proposed = AnswerSaveDialog(FullPath(file)); });
            control.Call("OnCommand", command);
        }
        return proposed;
    }

    // The report exported to CSV, its fields with Mexico's symbols in any locale.
    std::string ExportedCsvRows() {
        boxes.Expect(L"terminada.");
        Command(vbExportar_CSV, L"mayor.csv");
        return OutputOf(kPrintCsv + std::string(DecimalComma() ? " | tr ., ,." : ""));
    }

    std::string ExportedWorksheetRows() {
        boxes.Expect(L"¿Desea abrir el arhivo?", IDNO);
        Command(vbExportar_XLS, L"mayor.xls");
        return WorksheetRows("mayor.xls");
    }

    // Ends the report and writes mayor.xls and mayor.csv.
    void EndAndExportBoth() {
        control.Call("EndDoc");
        ExportedWorksheetRows();
        ExportedCsvRows();
    }

    // The sum of the numbers in a column of mayor.xls, counted from 0, as xlrd reads them.
    static std::string SumOfColumn(int column) {
        return OutputOf(R"py(/usr/bin/python3 -c "import io, sys, xlrd
column = int(sys.argv[1])
sheet = xlrd.open_workbook('mayor.xls', logfile=io.StringIO()).sheet_by_index(0)
print('%.2f' % sum(sheet.cell_value(row, column) for row in range(sheet.nrows) if sheet.cell_type(row, column) == xlrd.XL_CELL_NUMBER))" )py" +
                        std::to_string(column));
    }
};

// The compressed stream of a saved report, with its first bytes back in front. It is longer than the header.
std::string PackedIn(const std::string& bytes) {
    return bytes.substr(bytes.size() - 100) + bytes.substr(100, bytes.size() - 200);
}

// A saved report of that stream, with the header of another.
std::string Wrapped(const std::string& bytes, const std::string& packed) {
    return bytes.substr(0, 95) + LittleEndian(static_cast<int32_t>(packed.size())) + "z" +
           packed.substr(100) + packed.substr(0, 100);
}

// What the gzip program finds in a saved report.
std::string Unwrapped(const std::string& file) {
    WriteWholeFile("stream.gz", PackedIn(ReadWholeFile(file)));
    OutputOf("gzip -t stream.gz && gzip -df stream.gz");
    return ReadWholeFile("stream");
}

std::string PagesOf(const std::string& stream) {
    return stream.substr(stream.find(std::string(20, '\0')));
}

struct Word {
    std::string text;
    double left = 0, right = 0;
};

// The words of a PDF, in the order of its pages' text.
std::vector<Word> WordsOf(const std::string& pdf) {
    const std::string boxes = OutputOf("pdftotext -bbox " + pdf + " -");
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    std::vector<Word> words;
    for (std::sregex_iterator found(boxes.begin(), boxes.end(), word), end; found != end; ++found) {
        words.push_back({(*found)[3], std::stod((*found)[1]), std::stod((*found)[2])});
    }
    return words;
}

// The nth word of that text, counted from 1; a word of no width where there is none.
Word Nth(const std::vector<Word>& words, std::string_view text, int nth) {
    for (const Word& word : words) {
        if (word.text == text && --nth == 0) return word;
    }
    ADD_FAILURE() << "no word " << text;
    return {};
}

std::vector<std::wstring> NamesIn(const fs::path& folder) {
    std::vector<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST_F(Files, ASavedReportReopensInTheOtherBitness) {
    WriteLedger(control);
    boxes.Expect(L"Se ha generado el archivo " + FullPath(L"mayor.vmr"));
    EXPECT_EQ(Command(vbCommand_Grabar, L"mayor"), L"LIBRO MAYOR.vmr");
    const std::string stream = Unwrapped("mayor.vmr");
    EXPECT_THAT(stream, HasSubstr("Ferreter\xED"
                                  "a Mu\xF1oz, S.A.|17|8|0|0|0|3|1|CONTABILIDAD"));
    EXPECT_THAT(stream, HasSubstr("TOTAL PAGINA 3"));

    const Outcome script = RunScript(
        LR"(
        Set report = CreateObject("VelmoraPrinter.Paginor")
        report.ConfigurarEmpresa "OTRA", ""
        WScript.Echo report.ArchivoLeer("mayor.vmr") + 0, report.Pagina_Contador, report.ArchivoGrabar("copia") + 0)",
        kOtherArch);
    EXPECT_EQ(script.output, "-1 3 -1\r\n");
    EXPECT_EQ(PagesOf(Unwrapped("copia.vmr")), PagesOf(stream));

    WriteLedger(control, {.pages = 1});
    Command(vbCommand_Abrir, L"copia.vmr");
    EXPECT_EQ(control.Call("Pagina_Contador").Int(), 3);
    WaitForWindow(L"LIBRO MAYOR");
    Screenshot("reopened.png");
}

TEST_F(Files, ASavedReportIsReplacedWholeOrNotAtAll) {
    const fs::path folder = FullPath(L"j.pérez 税");
    const fs::path file = folder / L"ventas.vmr";
    fs::create_directory(folder);
    WriteLedger(control, {.pages = 1});
    ASSERT_TRUE(control.Call("ArchivoGrabar", file.wstring()).Bool());
    const std::string earlier = ReadWholeFile(file);

    WriteLedger(control, {.pages = 2});
    std::optional<File> otherProgram(std::in_place, file.wstring(), File::Mode::Read);
    boxes.Expect(L"PAGINOR.ArchivoGrabar", IDCANCEL);
    EXPECT_FALSE(control.Call("ArchivoGrabar", file.wstring()).Bool());
    EXPECT_EQ(ReadWholeFile(file), earlier);

    boxes.Expect(L"Permiso denegado: " + file.wstring(), IDRETRY, [&] { otherProgram.reset(); });
    Value name = (folder / L"ventas.2").wstring();
    EXPECT_TRUE(control.Call("ArchivoGrabar", &name).Bool());
    EXPECT_EQ(name.Text(), file.wstring());
    EXPECT_THAT(NamesIn(folder), ElementsAre(L"ventas.vmr"));

    const auto temporaryFiles = NamesIn(fs::temp_directory_path());
    WriteLedger(control, {.pages = 1});
    EXPECT_TRUE(control.Call("ArchivoLeer", &name).Bool());
    EXPECT_EQ(control.Call("Pagina_Contador").Int(), 2);
    EXPECT_EQ(NamesIn(fs::temp_directory_path()), temporaryFiles);
}

// Whatever follows the compressed stream makes the file damaged, even when its last four bytes announce a
// size within reach, as each of these does.
TEST_F(Files, BytesAfterTheCompressedStreamAreDamageAndTheReportHeldStays) {
    WriteLedger(control);
    ASSERT_TRUE(control.Call("ArchivoGrabar", L"mayor").Bool());
    const std::string good = ReadWholeFile("mayor.vmr");
    const std::string packed = PackedIn(good);

    for (const std::string& after : {"GARBAGE\0\0\x01\0"s, packed, "\x01"s}) {
        WriteWholeFile(L"dañado.vmr", Wrapped(good, packed + after));
        boxes.Expect(L"Este archivo no pertenece a reportes Vel-Mora.");
        EXPECT_FALSE(control.Call("ArchivoLeer", L"dañado").Bool());
        EXPECT_EQ(control.Call("Pagina_Contador").Int(), 3);
    }
    ASSERT_TRUE(control.Call("ArchivoGrabar", L"después").Bool());
    EXPECT_EQ(ReadWholeFile(L"después.vmr"), good);

    WriteLedger(control, {.pages = 1});
    EXPECT_TRUE(control.Call("ArchivoLeer", L"mayor").Bool());
    EXPECT_EQ(control.Call("Pagina_Contador").Int(), 3);
}

TEST_F(Files, AFailedSaveNamesTheFileAskedFor) {
    WriteLedger(control);
    const std::wstring folder = FullPath(L"falta");
    boxes.Expect(L"ArchivoGrabar.10\r\nNo se ha encontrado la ruta de acceso: " + folder + L"\\mayor.vmr",
                 IDCANCEL);
    EXPECT_FALSE(control.Call("ArchivoGrabar", folder + L"\\mayor").Bool());
    EXPECT_THAT(boxes.Seen().back().text, EndsWith(L"\\mayor.vmr"));
}

TEST_F(Files, AReportThatFilledThePageStoreIsSavedWithEveryStoredPage) {
    FillThePageStore(control);
    ASSERT_TRUE(control.Get("Cancelar").Bool());
    ASSERT_EQ(control.Call("Pagina_Contador").Int(), kMaxPages + 1);

    ASSERT_TRUE(control.Call("ArchivoGrabar", L"lleno").Bool());
    const std::string stream = Unwrapped("lleno.vmr");
    EXPECT_THAT(stream, HasSubstr("|99999|"));
    const size_t last = stream.rfind("p\xE1gina ");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(stream.substr(last, 15), "p\xE1gina 99999^95");

    ASSERT_TRUE(control.Call("ArchivoLeer", L"lleno").Bool());
    EXPECT_EQ(control.Call("Pagina_Contador").Int(), kMaxPages);
    ASSERT_TRUE(control.Call("ArchivoGrabar", L"copia").Bool());
    EXPECT_EQ(PagesOf(Unwrapped("copia.vmr")), PagesOf(stream));
}

// Before the first Inicializa there is no page, as after one that failed; and none after an empty report
// ended without its message.
TEST_F(Files, AReportWithNoPageIsNotSaved) {
    EXPECT_EQ(control.Call("Pagina_Contador").Int(), 0);
    EXPECT_FALSE(control.Call("ArchivoGrabar", L"nada").Bool());

    control.Call("ConfigurarEmpresa", L"EMPRESA", L"");
    control.Call("Inicializa", false, false);
    control.Call("ConfigurarDirectoArchivo");
    control.Call("EndDoc");
    EXPECT_EQ(control.Call("Pagina_Contador").Int(), 0);
    EXPECT_FALSE(control.Call("ArchivoGrabar", L"nada").Bool());
    EXPECT_THAT(NamesIn("."), testing::IsEmpty());
}

TEST_F(Files, TheWorksheetAndCsvHoldTheSameCellsInAnyLocale) {
    WriteLedger(control, {.pages = 2, .rowsPerPage = 3});
    RecordingOffice excel(L"Excel.Application");
    boxes.Expect(L"¿Desea abrir el arhivo?", IDYES);
    EXPECT_EQ(Command(vbExportar_XLS, L"mayor.xls"), L"LIBRO MAYOR.xls");
    EXPECT_EQ(Setting(L"EXPORT_XLS") + L"mayor.xls", FullPath(L"mayor.xls"));
    EXPECT_THAT(
        excel.calls,
        ElementsAre("create", "Workbooks.Open(\"" + ToUtf8(FullPath(L"mayor.xls")) + "\")", "Visible=true"));
    EXPECT_EQ(excel.objectsHeld, 0);
    boxes.Expect(L"terminada.");
    Command(vbExportar_CSV, L"mayor.csv");

    const std::string rule(57, '-');
    EXPECT_EQ(WorksheetRows("mayor.xls"), "^Enero de 2024\n\n^Fecha|^Concepto|^Importe\n^" + rule + R"(
<010124|<Póliza 1|1000.25 [#,##0.00]
<020124|<Póliza 2|2000.5 [#,##0.00]
<030124|<Póliza 3|3000.75 [#,##0.00]
<TOTAL PAGINA 1|6001.5 [#,##0.00]
<040124|<Póliza 4|4001.0 [#,##0.00]
<050124|<Póliza 5|-5001.25 [#,##0.00]
<060124|<Póliza 6|6001.5 [#,##0.00]
<TOTAL PAGINA 2|5001.25 [#,##0.00]
)");
    const std::string asInMexico = DecimalComma() ? " | tr ., ,." : "";
    EXPECT_EQ(OutputOf(kPrintCsv + asInMexico), "Enero de 2024|\n\nFecha|Concepto|Importe|\n" + rule + R"(|
010124|Póliza 1|1,000.25|
020124|Póliza 2|2,000.50|
030124|Póliza 3|3,000.75|
TOTAL PAGINA 1|6,001.50|
040124|Póliza 4|4,001.00|
050124|Póliza 5|-5,001.25|
060124|Póliza 6|6,001.50|
TOTAL PAGINA 2|5,001.25|
)");
}

TEST_F(Files, TheLinesOfAMemoAreCsvRowsOfTheirOwnInTheMemosColumn) {
    control.Call("ConfigurarEmpresa", L"Empresa", L"");
    control.Call("Inicializa", false, false);
    control.Call("ConfigurarDirectoArchivo");
    control.Call("ConfigurarImpresion", /*manual*/ true);
    control.Call("Prn", L"Pedido 7");
    control.Call("Tabs", 10);
    control.Call("Prn", L"Entregar\r\nen bodega\r\"norte\" 2");
    control.Call("Tabs", 40);
    control.Call("Prn", L"fin", 0, 0, vbNone, false);
    control.Call("LF");
    control.Call("EndDoc");
    boxes.Expect(L"terminada.");
    Command(vbExportar_CSV, L"mayor.csv");
    // The first line feed of a page without a header adds a blank cell to its line.
    EXPECT_EQ(ReadWholeFile("mayor.csv"),
              "Pedido 7,Entregar,,\r\n,en bodega,\r\n,\"\"\"norte\"\" 2\",fin,\r\n");
    EXPECT_EQ(OutputOf(R"py(python3 -c "import csv
print(list(csv.reader(open('mayor.csv', newline=''))))")py"),
              "[['Pedido 7', 'Entregar', '', ''], ['', 'en bodega', ''], ['', '\"norte\" 2', 'fin', '']]\n");
}

// Orders as an accountant's spreadsheet reads them: folios and dates keep their zeros, a memo's second line
// stays in the memo's column, and every amount is a number in the amounts' column.
TEST_F(Files, OrdersWithAMemoSumInTheirColumnInAnyLocale) {
    control.Call("ConfigurarEmpresa", L"Empresa", L"");
    control.Call("Inicializa", false, false);
    control.Call("ConfigurarDirectoArchivo");
    control.Call("Reporte_Nombre", L"PEDIDOS");
    const struct {
        const wchar_t* folio;
        const wchar_t* memo;
        double amount;
    } orders[] = {
        {L"00121", L"plano", 123.45}, {L"00122", L"uno\r\ndos", 1234567890.12}, {L"00123", L"plano", -0.5}};
    for (const auto& [folio, memo, amount] : orders) {
        control.Call("Prn", folio, 6);
        control.Call("Prn", memo, 12);
        control.Call("PrnNum", amount, 18, 2, true);
        control.Call("PrnDate", Date{38781}, 7);
        control.Call("LF");
    }
    // A line of fields is one item, with the memo in its second field.
    control.Call("PrintUSING", LR"(\    \ \          \ ##,###.##)", Array(L"00124", L"tres\r\ncuatro", 10));
    EndAndExportBoth();

    EXPECT_EQ(WorksheetRows("mayor.xls"), R"(
<00121|<plano|123.45 [#,##0.00]|<050306
<00122|<uno
|<dos|1234567890.12 [#,##0.00]|<050306
<00123|<plano|-0.5 [#,##0.00]|<050306
<00124|<tres
|<cuatro|10.0 [#,##0.00]
)");
    EXPECT_EQ(SumOfColumn(2), "1234568023.07\n");
    // Gnumeric reads the numbers alone of a worksheet of this kind.
    EXPECT_EQ(
        OutputOf("LC_ALL=C ssconvert -O 'format=raw separator=|' --export-type=Gnumeric_stf:stf_assistant "
                 "mayor.xls mayor.txt 2>/dev/null; awk -F'|' '{ for (i = 1; i <= NF; ++i) sum += $i } "
                 "END { printf \"%.2f\\n\", sum }' mayor.txt"),
        "1234568023.07\n");
    const std::string asInMexico = DecimalComma() ? " | tr ., ,." : "";
    EXPECT_EQ(OutputOf(kPrintCsv + asInMexico), R"(
00121|plano|123.45|050306|
00122|uno|
|dos|1,234,567,890.12|050306|
00123|plano|-0.50|050306|
00124|tres|
|cuatro|10.00|
)");
}

// The host's logo before the first row and a stamp between two items of another: every amount stays in the
// amounts' column, where a spreadsheet sums them.
TEST_F(Files, APictureTakesNoCellAndTheAmountsSumInTheirColumnInAnyLocale) {
    control.Call("ConfigurarEmpresa", L"Empresa", L"");
    control.Call("Inicializa", false, false);
    control.Call("ConfigurarDirectoArchivo");
    const std::wstring photo = MakePicture("photo.bmp");
    control.Call("InsertaImagenArchivo", photo, 14, 1, 4, 2);
    for (int row = 1; row <= 3; ++row) {
        control.Call("Prn", L"Póliza " + std::to_wstring(row), 10);
        if (row == 2) control.Call("InsertaImagenArchivo", photo, 2, 5, 1, 1);
        control.Call("PrnNum", row * 1000.25, 12, 2, true);
        control.Call("LF");
    }
    EndAndExportBoth();

    EXPECT_EQ(WorksheetRows("mayor.xls"), R"(
<Póliza 1|1000.25 [#,##0.00]
<Póliza 2|2000.5 [#,##0.00]
<Póliza 3|3000.75 [#,##0.00]
)");
    EXPECT_EQ(SumOfColumn(1), "6001.50\n");
    const std::string asInMexico = DecimalComma() ? " | tr ., ,." : "";
    EXPECT_EQ(OutputOf(kPrintCsv + asInMexico), R"(
Póliza 1|1,000.25|
Póliza 2|2,000.50|
Póliza 3|3,000.75|
)");
}

// Rows of fields with a memo, and a memo by a picture of its own: each line of the memo is in the text, the
// PDF and Word in the memo's column, with the amounts after it in the amounts' columns as in a row without a
// memo, and in the CSV and the worksheet in the memo's cell.
TEST_F(Files, EachLineOfAMemoInALineOfFieldsIsInEveryFileInItsColumn) {
    control.Call("ConfigurarEmpresa", L"Empresa", L"");
    control.Call("Inicializa", false, false);
    control.Call("ConfigurarDirectoArchivo");
    control.Call("Reporte_Nombre", L"POLIZAS");
    const wchar_t* row = LR"(\  \ \    \ ##0.00)";
    control.Call("PrintUSING", row, Array(L"A-1", L"uno\r\ndos", 5));
    control.Call("PrintUSING", row, Array(L"B-2", L"plano", 5));
    control.Call("Prn", L"C-3", 5);
    control.Call("Using", L"XXXXXX", L"uno\r\ndos", 12);
    control.Call("Using", L" ##0.00", 5);
    control.Call("LF");
    control.Call("PrintUSING", LR"(\          \ #,##0.00)", Array(L"Cliente 12345\r\nCalle 5", 1234.5));
    const wchar_t* ledger = LR"(\     \ \                    \ ###,###,###.## ###,###,###.##)";
    control.Call("PrintUSING", ledger, Array(L"010124", L"Saldo inicial", 10000, 100.25));
    control.Call("PrintUSING", ledger,
                 Array(L"020124", L"Pago a proveedor\r\nFactura 778\r\nvence 31", 1500, 250.75));
    control.Call("EndDoc");
    boxes.Expect(L"¿Desea generar una predeterminada?", IDYES);
    boxes.Expect(L"Exportación terminada en archivo");
    Command(vbExportar_Txt, L"polizas.txt");
    EXPECT_TRUE(control.Call("SAVE_PDF", FullPath(L"polizas.pdf")).Bool());
    boxes.Expect(L"terminada.");
    Command(vbExportar_CSV, L"mayor.csv");
    boxes.Expect(L"¿Desea abrir el arhivo?", IDNO);
    Command(vbExportar_XLS, L"mayor.xls");
    RecordingOffice word(L"Word.Application");
    control.Call("OnCommand", vbExportar_DOC);

    // Word is given the text of a line a piece at a time.
    std::vector<std::string> paragraphs(1);
    for (const std::string& call : word.calls) {
        constexpr std::string_view kTyped = "Selection.TypeText(\"";
        if (call.starts_with(kTyped))
            paragraphs.back() += call.substr(kTyped.size(), call.size() - kTyped.size() - 2);
        if (call == "Selection.TypeParagraph()") paragraphs.emplace_back();
    }
    EXPECT_THAT(paragraphs, testing::IsSupersetOf({
                                "A-1  uno   ",
                                "     dos      5.00",
                                "B-2  plano    5.00",
                                "           dos      5.00",
                                "Calle 5      1,234.50",
                                "020124  Pago a proveedor      ",
                                "        Factura 778           ",
                                "        vence 31                     1,500.00         250.75",
                            }));
    EXPECT_THAT(ReadWholeFile("polizas.txt"),
                HasSubstr("POLIZAS\r\n\r\n"
                          "A-1  uno   \r\n"
                          "     dos      5.00\r\n"
                          "B-2  plano    5.00\r\n"
                          "C-3        uno   \r\n"
                          "           dos      5.00\r\n"
                          "Cliente 1234\r\n"
                          "Calle 5      1,234.50\r\n"
                          "010124  Saldo inicial               10,000.00         100.25\r\n"
                          "020124  Pago a proveedor      \r\n"
                          "        Factura 778           \r\n"
                          "        vence 31                     1,500.00         250.75\r\n"));

    // In the PDF, by where its words begin and end.
    const std::vector<Word> words = WordsOf("polizas.pdf");
    const auto left = [&](std::string_view text, int nth = 1) { return Nth(words, text, nth).left; };
    const auto right = [&](std::string_view text, int nth = 1) { return Nth(words, text, nth).right; };
    EXPECT_DOUBLE_EQ(left("dos"), left("uno"));
    EXPECT_DOUBLE_EQ(right("5.00"), right("5.00", 2));
    EXPECT_DOUBLE_EQ(left("dos", 2), left("uno", 2));
    EXPECT_DOUBLE_EQ(left("Calle"), left("Cliente"));
    EXPECT_GT(left("1,234.50"), right("5"));
    EXPECT_DOUBLE_EQ(left("Factura"), left("Pago"));
    EXPECT_DOUBLE_EQ(left("vence"), left("Pago"));
    EXPECT_DOUBLE_EQ(right("1,500.00"), right("10,000.00"));
    EXPECT_DOUBLE_EQ(right("250.75"), right("100.25"));

    // The cells that the lines had before they were in their columns.
    EXPECT_EQ(OutputOf(kPrintCsv), R"(
A-1|uno|
|dos|5.00|
B-2|plano|5.00|
C-3|uno|
|dos|5.00|
Cliente 1234|
Calle 5|1,234.50|
010124|Saldo inicial|10,000.00|100.25|
020124|Pago a proveedor|
|Factura 778|
|vence 31|1,500.00|250.75|
)");
    EXPECT_EQ(WorksheetRows("mayor.xls"), R"(
<A-1|<uno
|<dos|5.0 [#,##0.00]
<B-2|<plano|5.0 [#,##0.00]
<C-3|<uno
|<dos|5.0 [#,##0.00]
<Cliente 1234
<Calle 5|1234.5 [#,##0.00]
<010124|<Saldo inicial|10000.0 [#,##0.00]|100.25 [#,##0.00]
<020124|<Pago a proveedor
|<Factura 778
|<vence 31|1500.0 [#,##0.00]|250.75 [#,##0.00]
)");
}

// A memo in a "!" gives a character of its first line, or in a Using "!" of its last, and its row stays one
// line with its cells.
TEST_F(Files, AMemoInAFirstOrLastCharacterFieldLeavesItsRowOnOneLine) {
    BeginWithoutHeader(control);
    control.Call("PrintUSING", LR"(! \    \ ##0.00)", Array(L"\r\nActivo", L"A-1", 5));
    control.Call("PrintUSING", LR"(! \    \ ##0.00)", Array(L"Activo\r\nBaja", L"A-2", 6));
    control.Call("Using", L"!", L"Activo\r\n");
    control.Call("Using", L"!", L"Alta\nActivo");
    control.Call("Using", L" ##0.00", 7);
    control.Call("LF");
    EXPECT_THAT(
        EndAndReadPages(control),
        ElementsAre(L"^95 A-1   ^95   5.00^95 ^95\r\nA^95 A-2   ^95   6.00^95\r\n^95o^95   7.00^95\r\n"));
    boxes.Expect(L"¿Desea generar una predeterminada?", IDYES);
    boxes.Expect(L"Exportación terminada en archivo");
    Command(vbExportar_Txt, L"polizas.txt");
    EXPECT_THAT(ReadWholeFile("polizas.txt"),
                HasSubstr(" A-1      5.00 \r\nA A-2      6.00\r\no   7.00\r\n"));
    EXPECT_EQ(ExportedCsvRows(), "|A-1|5.00||\nA|A-2|6.00|\n|o|7.00|\n");
}

// A spreadsheet that sums these cells must get every amount whole and with its sign, or no number at all.
TEST_F(Files, AnAmountTooWideForItsFieldKeepsItsSignAndDigitsInAnyLocale) {
    BeginWithoutHeader(control);
    control.Call("PrnNum", -12345.67, 9, 2, true);
    control.Call("PrnNum", 1234567.89, 8, 2, true);
    control.Call("PrnNum2Str", -1234.5, 8, 5);
    control.Call("LF");
    control.Call("PrintUSING", L"#,##0.00 #,##0.00", Array(-1234.5, 1234567.891));
    control.Call("Using", L"#,##0.00", -1234.5);
    control.Call("Using", L"#,##0, mil", 123456789);
    control.Call("LF");
    EXPECT_THAT(EndAndReadPages(control),
                ElementsAre(Local(L"^80-12345.67^95^81########^95-1234.50^95 ^95\r\n"
                                  L"^80-1234.50^81^95 ########^95\r\n-1234.50^95123457 mil^95\r\n")));

    EXPECT_EQ(ExportedCsvRows(), "-12345.67|########|-1234.50||\n-1234.50|########|\n-1234.50|123457 mil|\n");
    EXPECT_EQ(ExportedWorksheetRows(),
              "-12345.67 [#,##0.00]|<########|-1234.5 [#,##0.00]|<\n"
              "-1234.5 [#,##0.00]|<########\n-1234.5 [#,##0.00]|<123457 mil\n");
}

// An amount that has no room for its "$" keeps its digits, and is then a number in the worksheet whatever the
// locale's currency. Where the "$" is not the locale's, an amount that keeps it stays text there, as before.
TEST_F(Files, AnAmountTooWideForItsFieldGivesUpItsDollarSignBeforeItsDigitsInAnyLocale) {
    BeginWithoutHeader(control);
    control.Call("PrnNum2Str", -1234.5, 8, 3);
    control.Call("PrnNum2Str", -1234.5, 10, 6);
    control.Call("PrnNum2Str", -1234567.5, 8, 6);
    control.Call("Using", L"$$,###.##", 123456.78);
    control.Call("Using", L"$$,###.##", 1234.5);
    control.Call("LF");
    control.Call("PrintUSING", L"$#,###.## $$#####", Array(-1234.5, -123456));
    EXPECT_THAT(EndAndReadPages(control),
                ElementsAre(Local(L"-1234.50^95$-1,234.50^95########^95123456.78^95 $1234.50^95 ^95\r\n"
                                  L"$^95^80-1234.50^81^95 $$^95^80#####^81^95\r\n")));

    EXPECT_EQ(ExportedCsvRows(), "-1234.50|$-1,234.50|########|123456.78|$1234.50||\n$|-1234.50|$$|#####|\n");
    const std::string kept = DecimalComma()
                                 ? "<$-1.234,50|<########|123456.78 [#,##0.00]|<$1234,50"
                                 : "-1234.5 [#,##0.00]|<########|123456.78 [#,##0.00]|1234.5 [#,##0.00]";
    EXPECT_EQ(ExportedWorksheetRows(),
              "-1234.5 [#,##0.00]|" + kept + "|<\n<$|-1234.5 [#,##0.00]|<$$|<#####\n");
}

// A reader that is not told the code page finds it in the file.
TEST_F(Files, TheWorksheetNamesItsCodePageSoThatItsAccentsReadAsWritten) {
    BeginWithoutHeader(control);
    for (const wchar_t* text : {L"Póliza", L"Bajío", L"Ñandú", L"€ 5"}) control.Call("Prn", text, 8);
    control.Call("PrnNum", 1234.5, 10, 2, true);
    control.Call("LF");
    control.Call("EndDoc");
    EXPECT_EQ(ExportedWorksheetRows(), "<Póliza|<Bajío|<Ñandú|<€ 5|1234.5 [#,##0.00]|<\n");
}

// The widths as xlrd reads them, in 1/256 of a character, for the first four columns.
TEST_F(Files, AColumnWidthBelowOneCharacterIsLeftOut) {
    WriteLedger(control, {.pages = 1, .configure = [&] { control.Call("ExcelColWidth", L"-5,10,0"); }});
    boxes.Expect(L"¿Desea abrir el arhivo?", IDNO);
    Command(vbExportar_XLS, L"mayor.xls");
    EXPECT_EQ(OutputOf(R"py(/usr/bin/python3 -c "import io, xlrd
book = xlrd.open_workbook('mayor.xls', formatting_info=True, logfile=io.StringIO())
sheet = book.sheet_by_index(0)
print([sheet.colinfo_map[column].width for column in range(4)])")py"),
              "[4608, 2560, 4608, 4608]\n");
}

TEST_F(Files, AWorksheetThatIsOpenElsewhereIsReportedAndKept) {
    WriteLedger(control);
    WriteWholeFile("mayor.xls", "the earlier one");
    const File otherProgram(L"mayor.xls", File::Mode::Read);
    boxes.Expect(L"PAGINOR.EXPORT_XLS", IDCANCEL);
    Command(vbExportar_XLS, L"mayor.xls");
    EXPECT_EQ(ReadWholeFile("mayor.xls"), "the earlier one");
}

// A name that Windows refuses as a name is the bad file name error from every writer, whether the writer
// makes its file under it or gives the file that name at the end, and the writer leaves no file; so is a
// folder's name that it refuses. The save dialog itself refuses those characters, and a path that long does
// not fit it: through it only a device's name reaches a writer. A missing folder is still a missing folder,
// and so is one of a device's name; a folder where the file should be is the path or file access error.
TEST_F(Files, ANameThatWindowsRefusesIsABadFileNameFromEveryWriter) {
    WriteLedger(control, {.pages = 2});
    const std::wstring folder = FullPath(L".") + L"\\";
    const std::wstring badName = L"Nombre o número de archivo incorrecto: ";
    const std::wstring missing = L"No se ha encontrado la ruta de acceso: ";
    const std::wstring access = L"Error de acceso a la ruta o al archivo: ";
    for (const wchar_t* taken : {L"carpeta.vmr", L"carpeta.pdf"}) fs::create_directory(taken);
    const struct {
        std::wstring extension;
        std::wstring written;  // The extension of the file that the writer names.
        bool byDialog;
        std::function<void(const std::wstring&)> write;
    } writers[] = {
        {L".vmr", L".vmr", false,
         [&](auto& file) { EXPECT_FALSE(control.Call("ArchivoGrabar", file).Bool()); }},
        {L".pdf", L".pdf", false, [&](auto& file) { EXPECT_FALSE(control.Call("SAVE_PDF", file).Bool()); }},
        {L".VMR", L".Pdf", false,
         [&](auto& file) {
             EXPECT_FALSE(
                 control.Call("EmailSend", file, L"mayor", L"conta@example.mx", L"", L"", false, true)
                     .Bool());
         }},
        {L".pdf", L".pdf", true, [&](auto& file) { Command(vbExportar_PDF, file); }},
        {L".csv", L".csv", true, [&](auto& file) { Command(vbExportar_CSV, file); }},
        {L".txt", L".txt", true, [&](auto& file) { Command(vbExportar_Txt, file); }},
        {L".prn", L".prn", true, [&](auto& file) { Command(vbExportar_Prn, file); }},
        {L".xls", L".xls", true, [&](auto& file) { Command(vbExportar_XLS, file); }},
    };
    const struct {
        std::wstring name;
        const std::wstring& description;
        const wchar_t* number;
        bool byDialog;
    } names[] = {
        {L"a|b", badName, L"  52", false},
        {L"a<b>", badName, L"  52", false},
        {L"nul", badName, L"  52", true},
        {L"Lpt1", badName, L"  52", true},
        {std::wstring(256, L'x'), badName, L"  52", false},
        {L"a|b\\mayor", badName, L"  52", false},
        {L"a:b\\mayor", badName, L"  52", false},
        {L"falta\\a\tb\\mayor", badName, L"  52", false},
        {std::wstring(256, L'x') + L"\\mayor", badName, L"  52", false},
        {L"falta\\mayor", missing, L"  76", false},
        {L"con\\mayor", missing, L"  76", false},
        {L"carpeta", access, L"  75", false},
    };
    const auto files = [] {
        auto names = NamesIn(".");
        std::erase(names, L"nombre incorrecto.png");
        return names;
    };
    const auto before = files();
    bool printerTableMade = false;
    for (const auto& [extension, written, byDialog, write] : writers) {
        for (const auto& [name, description, number, alsoByDialog] : names) {
            if (byDialog && !alsoByDialog) continue;
            const std::wstring file = folder + name + written;
            SCOPED_TRACE(ToUtf8(file));
            if (extension == L".txt" && !std::exchange(printerTableMade, true))
                boxes.Expect(L"¿Desea generar una predeterminada?", IDYES);
            boxes.Expect(description + file, IDCANCEL, [&] {
                if (name == L"a|b" && extension == L".vmr") Screenshot("nombre incorrecto.png");
            });
            write(folder + name + extension);
            EXPECT_THAT(boxes.Seen().back().text, EndsWith(description + file));
            EXPECT_THAT(boxes.Seen().back().title, EndsWith(number));
            EXPECT_EQ(files(), before);
        }
    }
}

// A saved report's file has a name of its own before its extension, in a folder as much as bare: each writer
// of saved reports, and the reader, takes one without it for no name at all. It says nothing, and the older
// files of those names, and the PDF that EmailSend would have written beside, are left as they were.
TEST_F(Files, ASavedReportsNameWithNothingBeforeItsExtensionIsNoName) {
    WriteLedger(control, {.pages = 1});
    const fs::path folder = FullPath(L"informes");
    fs::create_directory(folder);
    for (const wchar_t* earlier : {L".vmr", L" .vmr", L".Pdf"})
        WriteWholeFile(folder / earlier, "the earlier one");
    const auto here = NamesIn(".");

    for (const std::wstring name : {L".vmr", L" .vmr", L".VMR", L"", L" "}) {
        const std::wstring file = (folder / L"").wstring() + name;
        SCOPED_TRACE(ToUtf8(file));
        EXPECT_FALSE(control.Call("ArchivoGrabar", file).Bool());
        EXPECT_FALSE(control.Call("ArchivoLeer", file).Bool());
        EXPECT_FALSE(
            control.Call("EmailSend", file, L"mayor", L"conta@example.mx", L"", L"", false, true).Bool());
        // The dialog opens a folder that it is given.
        if (name.find_first_not_of(L' ') != name.npos) Command(vbCommand_Grabar, file);
        EXPECT_EQ(control.Call("Pagina_Contador").Int(), 1);
    }
    EXPECT_EQ(NamesIn("."), here);
    EXPECT_THAT(NamesIn(folder), testing::UnorderedElementsAre(L".vmr", L" .vmr", L".Pdf"));
    for (const wchar_t* earlier : {L".vmr", L" .vmr", L".Pdf"})
        EXPECT_EQ(ReadWholeFile(folder / earlier), "the earlier one");

    // A name of its own that begins with a point is a name, and any name is the PDF's.
    EXPECT_TRUE(control.Call("ArchivoGrabar", (folder / L".oculto.vmr").wstring()).Bool());
    EXPECT_TRUE(control.Call("SAVE_PDF", (folder / L".pdf").wstring()).Bool());
    EXPECT_THAT(Unwrapped((folder / L".oculto.vmr").string()), HasSubstr("TOTAL PAGINA 1"));
    EXPECT_THAT(ReadWholeFile(folder / L".pdf"), testing::StartsWith("%PDF-1.3"));
}

TEST_F(Files, ThePrinterFileIsTheRawPrintJob) {
    PrintJobs spool;
    boxes.Expect(L"¿Desea generar una predeterminada?", IDYES);
    WriteLedger(control, {.configure = [&] {
                    control.Call("ConfigurarDirectoImpresora", true, kOtherPrinter, L"IBM-COMPATIBLE");
                }});
    const auto jobs = spool.Take();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_THAT(jobs[0].bytes, testing::AllOf(testing::StartsWith("\0330"), HasSubstr("P\xA2liza 60")));

    boxes.Expect(L"Exportación terminada en archivo");
    Command(vbExportar_Prn, L"mayor.prn");
    EXPECT_EQ(ReadWholeFile("mayor.prn"), jobs[0].bytes);

    boxes.Expect(L"Exportación terminada en archivo");
    EXPECT_EQ(Command(vbExportar_Txt, L"mayor.txt"), L"LIBRO MAYOR.txt");
    const std::string text = ReadWholeFile("mayor.txt");
    EXPECT_THAT(text, HasSubstr("P\xA2liza 60"));
    EXPECT_EQ(text.find_first_of("\033\016\017\022"), std::string::npos);
}

}  // namespace
}  // namespace velmora::e2e
