/*
 * Builds reports through the control, exports them and judges the files with outside tools: text
 * with pdftotext, drawn colours with pdftoppm and convert, structure with qpdf and pdfinfo. Where
 * a test writes the report itself, EndDoc comes before SAVE_PDF. A message box has to be announced
 * to the shared `boxes` before the call that raises it, and a dialog that blocks a call is
 * answered by a `Meanwhile` user beside it. Files go by relative names, so the control and the
 * tools must share one working directory.
 */
#include <iterator>
#include <sstream>
#include <tuple>

#include "common/code_page.h"
#include "common/error.h"
#include "common/file.h"
#include "document/page_store.h"
#include "e2e/support/e2e_test.h"
//
#include <commctrl.h>

namespace velmora::e2e {
namespace {

using Pdf = ControlTest;
using namespace std::string_literals;

// Used to find the progress window during an export and to see that none is left afterwards.
constexpr const wchar_t* kProgressTitle = L"Exportación a PDF";

// Fails on any warning of the checker.
std::string TextOfPdf(const std::string& file) {
    // The text is read only if the check ends with zero. Runs of spaces are squeezed into one, so
    // that expectations do not depend on column widths. The name stands in single quotes and must
    // not contain one.
    return OutputOf("qpdf --check '" + file + "' >/dev/null && pdftotext -layout '" + file +
                    "' - | tr -s ' '");
}

// The viewer of PDF files becomes a command that writes down the name that it is given.
void InstallViewer(const std::wstring& record) {
    // The extension leads to a class, and the class to its command for opening. The quotes around
    // %1 keep a name with spaces or an ampersand in one piece.
    const std::pair<const wchar_t*, std::wstring> values[] = {
        {L".pdf", L"TestViewer"},
        {L"TestViewer\\shell\\open\\command", SystemProgram(L"cmd.exe") + L" /c echo \"%1\">" + record}};
    for (const auto& [key, value] : values) {
        // Sets the unnamed value of the key and creates the key if need be. This call ignores the
        // length, so zero will do.
        ASSERT_EQ(RegSetValueW(HKEY_CLASSES_ROOT, key, REG_SZ, value.c_str(), 0), ERROR_SUCCESS);
    }
}

TEST_F(Pdf, SaveWritesTheLedgerWithItsPictures) {
    const auto addPhoto = [&] {
        // Left, top, width and height in centimetres. Drawn 4 mm further right, the photograph
        // spans 14.4 to 18.4, so the points at 15.4 and 17.4 below fall in the middle of its left
        // and right halves.
        control.Call("InsertaImagenArchivo", MakePicture("photo.jpg"), 14, 8, 4, 2);
    };
    WriteLedger(control, {.configure = addPhoto});
    EXPECT_TRUE(control.Call("SAVE_PDF", L"Año Ω.pdf").Bool());

    const std::string text = TextOfPdf("Año Ω.pdf");
    for (const char* part : {"Ferretería Muñoz, S.A.", "HOJA 3/3", "LIBRO MAYOR", "Póliza 60 -60,015.00",
                             "TOTAL PAGINA 3", "Cifras en pesos"}) {
        EXPECT_THAT(text, HasSubstr(part));
    }
    // At ten dots to the centimetre: the left and right halves of the logo, and of the photograph.
    EXPECT_EQ(OutputOf("pdftoppm -r 25.4 -l 1 'Año Ω.pdf' | convert - -posterize 2 -format "
                       "'%[hex:p{18,18}] %[hex:p{29,18}] %[hex:p{154,92}] %[hex:p{174,92}]' -depth 8 info:"),
              "0000FF 00FF00 0000FF 00FF00");
}

TEST_F(Pdf, TheBytesAreTheSameInBothBuildsAndInAnyLocale) {
    // Each round overwrites out.pdf, so what is compared between the builds is the line that each
    // adds to sums.
    for (const Arch arch : {kThisArch, kOtherArch}) {
        const Outcome script = RunScript(
            LR"(
            Set p = CreateObject("VelmoraPrinter.Paginor")
            p.ConfigurarEmpresa "EMPRESA", "RFC"
            p.Inicializa False, False
            p.ConfigurarDirectoArchivo
            p.ConfigurarImpresion False, False, False
            p.ConfigurarPagina 17, 6, 4, 1
            For i = 1 To 100
                p.Prn "Fila " & i, i
                p.InsertaCodigo 8 + i Mod 2
                p.PrnLf "Señor"
            Next
            p.EndDoc
            WScript.Echo p.SAVE_PDF("out.pdf") + 0)",
            arch);
        // The script adds 0 to the result, which turns True into the number -1 and avoids a word
        // that may depend on the language.
        EXPECT_EQ(script.output, "-1\r\n");
        EXPECT_THAT(TextOfPdf("out.pdf"), HasSubstr("Fila 100 Señor"));
        // The fourteen digits after D: are a date and time, which would differ from run to run, so
        // they are cut out before hashing.
        OutputOf("sed -E 's/D:[0-9]{14}//' out.pdf | sha256sum >>sums");
    }
    // Two equal lines, one from each build, shrink to a single one.
    EXPECT_EQ(OutputOf("uniq sums | wc -l"), "1\n");
    // Numbers in a PDF take a point and never a comma, whatever the locale writes.
    EXPECT_THAT(ReadWholeFile("out.pdf"), HasSubstr("/Fnt2 7.2 Tf\r\n17.076 566.362 Td\r\n"));
}

// A red top half over a blue bottom half, as a bitmap with four bits of palette indices compressed to runs.
// No image program here writes one.
std::string FourBitRuns() {
    // The rows of such a bitmap are stored from the bottom up, so the first eight are the blue
    // half. The s suffix on the literals keeps their zero bytes, at which a plain literal would be
    // cut short.
    std::string runs;
    for (int row = 0; row < 16; ++row) runs += row < 8 ? "\x10\x22\0\0"s : "\x10\x11\0\0"s;
    runs += "\0\1"s;
    // Sixteen entries of four bytes: the 12 bytes given here and 52 zeros make 64.
    const std::string palette = "\0\0\0\0\x1E\x1E\xDC\0\xDC\x1E\x1E\0"s + std::string(52, '\0');
    std::string file = "BM" + std::string(52, '\0') + palette + runs;
    // The pixels follow the two headers, 14 + 40 = 54 bytes, and the palette: 54 + 64 = 118.
    const uint32_t data = 54 + static_cast<uint32_t>(palette.size());
    // Offset, size and value of each header field that is not zero. The rest stays as the zeros
    // put there above.
    const std::tuple<size_t, size_t, uint32_t> fields[] = {{2, 4, static_cast<uint32_t>(file.size())},
                                                           {10, 4, data},
                                                           {14, 4, 40},
                                                           {18, 4, 16},
                                                           {22, 4, 16},
                                                           {26, 2, 1},
                                                           {28, 2, 4},
                                                           {30, 4, 2},
                                                           {34, 4, static_cast<uint32_t>(runs.size())}};
    for (const auto& [offset, size, value] : fields) {
        // Lowest byte first, as the format wants it. The file size of 184 becomes B8 00 00 00.
        for (size_t i = 0; i < size; ++i) file[offset + i] = static_cast<char>(value >> 8 * i);
    }
    return file;
}

// Within a few steps of each channel, as a reader draws a picture that was stored with fewer bits or as a
// JPEG.
testing::Matcher<std::string> Near(int red, int green, int blue) {
    // Takes six hex digits, two for each channel: DC1E1E is 220, 30, 30. A difference of 10 still
    // passes, so 210 to 230 will do for 220.
    return testing::Truly([=](const std::string& hex) {
        const int colour[] = {red, green, blue};
        for (size_t i = 0; i < 3; ++i) {
            if (std::abs(std::stoi(hex.substr(2 * i, 2), nullptr, 16) - colour[i]) > 10) return false;
        }
        return true;
    });
}

TEST_F(Pdf, PicturesOfEveryKindKeepTheirColours) {
    OutputOf("convert -size 60x60 xc:'rgb(220,30,30)' -colorspace CMYK logo.jpg");
    // Two blocks of 16 by 8, stacked by -append into a square of 16 with red on top.
    const std::string halves = "convert -size 16x8 xc:'rgb(220,30,30)' xc:'rgb(30,30,220)' -append ";
    OutputOf(halves + "-type truecolor -define bmp:subtype=RGB565 565.bmp");
    OutputOf(halves + "-type truecolor -define bmp:subtype=RGB555 555.bmp");
    OutputOf(halves + "-type palette -compress rle BMP3:rle8.bmp");
    WriteWholeFile("rle4.bmp", FourBitRuns());
    for (const auto& [file, bits, compression] :
         {std::tuple{"565.bmp", 16, 3}, {"555.bmp", 16, 3}, {"rle8.bmp", 8, 1}, {"rle4.bmp", 4, 2}}) {
        // Makes sure that the converter wrote the depth and compression that were asked for.
        // Otherwise the colours could come out right without the intended kind being read at all.
        // Adding 0 makes a number of the char, for the comparison and for the message.
        const std::string bytes = ReadWholeFile(file);
        ASSERT_EQ(bytes[28] + 0, bits) << file;
        ASSERT_EQ(bytes[30] + 0, compression) << file;
    }
    ASSERT_TRUE(ReadWholeFile("logo.jpg")
                    .starts_with("\xFF\xD8\xFF\xEE\0\x0E"
                                 "Adobe"));

    control.Call("ConfigurarEmpresa", L"Empresa", L"");
    control.Put("Logotipo", FullPath(L"logo.jpg") + L"|1|1|2|2|1");
    control.Put("LogotipoImprime", true);
    control.Call("Inicializa", false, false);
    control.Call("ConfigurarDirectoArchivo");
    control.Call("Encabezado", L"Concepto");  // The logo goes below it.
    // The boxes are 2 cm wide and start at 1, 4, 7 and 10 cm.
    float x = 1;
    for (const wchar_t* file : {L"565.bmp", L"555.bmp", L"rle8.bmp", L"rle4.bmp"}) {
        EXPECT_TRUE(control.Call("InsertaImagenArchivo", FullPath(file), x, 6, 2, 2, true).Bool())
            << ToUtf8(file);
        x += 3;
    }
    // The accent is a character of its own and must be joined to its letter. The last character
    // takes two UTF-16 units but must give one question mark, not two.
    control.Call("PrnLf", L"Jose\u0301 \U0001F600.");
    control.Call("EndDoc");
    ASSERT_TRUE(control.Call("SAVE_PDF", L"pictures.pdf").Bool());

    EXPECT_THAT(TextOfPdf("pictures.pdf"), HasSubstr("José ?."));
    // At ten dots to the centimetre, the middle of the logo, then the top and bottom halves of each bitmap,
    // each drawn 4 mm right of its box and 3.5 mm below it.
    std::string points = "%[hex:p{24,22}]";
    // The first box starts at 1 cm, so its picture starts at 10 + 4 = 14 dots and has its middle
    // at 24. The next ones start at 44, 74 and 104. From 6 cm down, a picture covers about 63 to
    // 83 dots, so 69 is in its top half and 79 in its bottom half.
    for (int left = 14; left < 130; left += 30) {
        points +=
            " %[hex:p{" + std::to_string(left + 10) + ",69}] %[hex:p{" + std::to_string(left + 10) + ",79}]";
    }
    std::istringstream colours(
        OutputOf("pdftoppm -r 25.4 -l 1 pictures.pdf | convert - -format '" + points + "' -depth 8 info:"));
    const std::vector<std::string> found(std::istream_iterator<std::string>(colours), {});
    // One point for the logo and two for each of four bitmaps. The indices below rely on this
    // count.
    ASSERT_EQ(found.size(), 9u);
    // Not the 220, 30, 30 that the logo was made from, because its colour went through CMYK.
    EXPECT_THAT(found[0], Near(212, 52, 49));
    for (size_t i = 1; i < found.size(); i += 2) {
        EXPECT_THAT(found[i], Near(220, 30, 30)) << i;
        EXPECT_THAT(found[i + 1], Near(30, 30, 220)) << i;
    }
}

// Also under a header that counts no line, whose page starts only when its first line ends, a picture that
// repeats is placed once on each page, however many items that first line holds.
TEST_F(Pdf, ARepeatedPictureIsPlacedOnceOnEachPage) {
    const std::wstring photo = MakePicture("photo.jpg");
    // The kind of header, and how many header lines are then given.
    const std::pair<int, int> headers[] = {{vbEncabezadoautomatico, 0},
                                           {vbEncabezadoSemiAutomatico, 0},
                                           {vbEncabezadoManual, 0},
                                           {vbEncabezadoManual, 2}};
    for (const auto& [kind, lines] : headers) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << ", header lines " << lines);
        control.Call("ConfigurarEmpresa", L"Empresa", L"");
        control.Call("Inicializa", false, false);
        control.Call("ConfigurarDirectoArchivo");
        control.Call("ConfigurarEncabezado", kind);
        for (int i = 0; i < lines; ++i) control.Call("Encabezado", L"Concepto   Cargo   Abono");
        EXPECT_TRUE(control.Call("InsertaImagenArchivo", photo, 14, 8, 4, 2, false, true).Bool());
        for (int page = 1; page <= 2; ++page) {
            if (page == 2) control.Call("FF");
            // Prn does not end the line, so three items go into the first line, and each could
            // wrongly place the picture again.
            for (const wchar_t* item : {L"Concepto", L"Cargo", L"Abono"}) control.Call("Prn", item);
            control.Call("LF");
            control.Call("PrnLf", L"Hoja " + std::to_wstring(page));
        }
        control.Call("EndDoc");
        ASSERT_TRUE(control.Call("SAVE_PDF", L"repetida.pdf").Bool());

        EXPECT_THAT(TextOfPdf("repetida.pdf"), HasSubstr("ConceptoCargoAbono\nHoja 2\n"));
        EXPECT_EQ(OutputOf("pdfinfo repetida.pdf | grep Pages: | tr -s ' '"), "Pages: 2\n");
        // In this form of the file the page contents are uncompressed, with operators on lines of
        // their own. Do is the operator that paints a stored picture, so two lines mean one on
        // each page.
        EXPECT_EQ(OutputOf("qpdf --qdf --object-streams=disable repetida.pdf - | grep -ac ' Do$'"), "2\n");
        // Where the photograph's halves are on the second page, at ten dots to the centimetre.
        EXPECT_EQ(OutputOf("pdftoppm -r 25.4 -f 2 -l 2 repetida.pdf | convert - -posterize 2 -format "
                           "'%[hex:p{154,92}] %[hex:p{174,92}]' -depth 8 info:"),
                  "0000FF 00FF00");
    }
}

TEST_F(Pdf, AReportThatFilledThePageStoreHasThoseAndNoMore) {
    FillThePageStore(control);
    control.Call("show");
    // The counter runs one past the limit of the store, yet neither the pages of the file nor the
    // total printed on the last one may follow it.
    ASSERT_EQ(control.Call("Pagina_Contador").Int(), kMaxPages + 1);
    ASSERT_TRUE(control.Call("SAVE_PDF", L"lleno.pdf").Bool());
    EXPECT_EQ(OutputOf("pdfinfo lleno.pdf | grep Pages: | tr -s ' '"), "Pages: 99999\n");
    EXPECT_THAT(
        OutputOf("qpdf --check lleno.pdf >/dev/null && pdftotext -f 99999 -l 99999 -layout lleno.pdf - | "
                 "tr -s ' '"),
        HasSubstr("HOJA 99999/99999\n"));
}

TEST_F(Pdf, TheCommandAsksForAFileAndHandsItToTheViewer) {
    // Has to be in place before the command, which opens the file as soon as it is exported.
    InstallViewer(FullPath(L"opened.txt"));
    WriteLedger(control);
    // The spaces, the ampersand and the comma would split or change the name on a command line if
    // it were not quoted.
    const std::wstring file = FullPath(L"Debe & Haber, 2024.pdf");
    {
        // The command does not return while its dialog is open, so the answer has to come from
        // beside it. The dialog proposes the report's title as the name.
        Meanwhile user([&] { EXPECT_THAT(AnswerSaveDialog(file), testing::EndsWith(L"LIBRO MAYOR.pdf")); });
        control.Call("OnCommand", vbExportar_PDF);
    }
    EXPECT_THAT(TextOfPdf("Debe & Haber, 2024.pdf"), HasSubstr("TOTAL PAGINA 3"));
    // The setting keeps the folder with its closing backslash, so that folder and name together
    // give the full path.
    EXPECT_EQ(Setting(L"EXPORT_PDF") + L"Debe & Haber, 2024.pdf", file);
    EXPECT_EQ(WindowTitled(kProgressTitle), nullptr);
    // The viewer is a process of its own and may write its record after the command has returned.
    WaitUntil("the viewer",
              [&] { return RunOnLinux("cat opened.txt").output.find(ToUtf8(file)) != std::string::npos; });
}

TEST_F(Pdf, CancelInTheProgressWindowLeavesAValidFile) {
    // Left open, so that the test can add lines of its own before it ends the report.
    WriteLedger(control, {.pages = 2, .endDoc = false});
    control.Call("PrnLf", L"^13last drawn");  // The box about this code holds the export while the user acts.
    control.Call("PrnLf", L"never drawn");
    control.Call("FF");
    control.Call("PrnLf", L"never drawn");
    control.Call("EndDoc");

    boxes.Expect(L"CÓDIGO 13", IDOK, [] {
        const HWND window = WaitForWindow(kProgressTitle);
        EXPECT_TRUE(Child(window, L"Creando documento PDF"));
        const HWND bar = Children(window, L"msctls_progress32").at(0);
        // The export is held on page 2 of 3. The FF above began the third page.
        EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 2);
        EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, 0), 3);
        EXPECT_FALSE(FileExists(L"part.pdf")) << "the file is in place before it is whole";
        SendMessageW(Child(window, L"Cancelar"), BM_CLICK, 0, 0);
    });
    {
        // An empty name makes SAVE_PDF ask for one. It returns False after the cancel, although
        // the pages drawn so far are kept as a file.
        Meanwhile user([] { AnswerSaveDialog(FullPath(L"part.pdf")); });
        EXPECT_FALSE(control.Call("SAVE_PDF", L"").Bool());
    }
    EXPECT_EQ(WindowTitled(kProgressTitle), nullptr);
    const std::string text = TextOfPdf("part.pdf");
    EXPECT_THAT(text, HasSubstr("last drawn"));
    EXPECT_THAT(text, Not(HasSubstr("never drawn")));
}

TEST_F(Pdf, AFileThatAnotherProgramHoldsIsLeftAlone) {
    WriteLedger(control, {.pages = 1});
    // Stays open until the test ends, so the export meets a file in use.
    File held(L"held.pdf", File::Mode::Create);
    held.Write("theirs");
    boxes.Expect(L"El archivo held.pdf, esta esta siendo usado");
    EXPECT_FALSE(control.Call("SAVE_PDF", L"held.pdf").Bool());
    EXPECT_EQ(ReadWholeFile("held.pdf"), "theirs");
    // A file in use is reported to the user but does not count as an error to be logged.
    EXPECT_FALSE(FileExists(kErrorLog));
}

TEST_F(Pdf, AFontSizeThatNoFontHasIsRefusedAndDrawnAtTheReportsOwn) {
    // Writes the same report with or without the refused calls to Font. Equal files then show that
    // a refused size leaves the font as it was.
    const auto save = [&](const wchar_t* file, bool refusedFonts) {
        BeginWithoutHeader(control);
        control.Call("PrnLf", L"uno");
        for (const double size : {0.0, -1.0, 1638.5}) {
            if (!refusedFonts) break;
            boxes.Expect(L"Módulo PAGINOR.Font.10\r\nArgumento o llamada a procedimiento no válida",
                         IDCANCEL);
            control.Call("Font", L"Arial", size);
        }
        // Such sizes as a saved report from elsewhere may hold.
        control.Call("PrnLf", L"^0 ^51 0^dos^511e99^tres^51-2^cuatro");
        control.Call("EndDoc");
        EXPECT_TRUE(control.Call("SAVE_PDF", file).Bool());
    };
    save(L"refused.pdf", true);
    save(L"plain.pdf", false);
    EXPECT_EQ(OutputOf("sed -E 's/D:[0-9]{14}//' refused.pdf | sha256sum"),
              OutputOf("sed -E 's/D:[0-9]{14}//' plain.pdf | sha256sum"));
    // Every choice of font in the file, reduced to the different ones: a single line means that no
    // odd size got through.
    EXPECT_EQ(OutputOf("grep -ao '/Fnt[0-9] [^ ]* Tf' plain.pdf | sort -u"), "/Fnt2 7.2 Tf\n");
    EXPECT_THAT(TextOfPdf("plain.pdf"), HasSubstr("uno\ndostrescuatro\n"));
    EXPECT_THAT(
        ToWide(ReadWholeFile(kErrorLog)),
        HasSubstr(L"->Rutina:Font  ->Linea:10\r\nDescripción: 5  Argumento o llamada a procedimiento no "
                  L"válida\r\n"));
}

}  // namespace
}  // namespace velmora::e2e
