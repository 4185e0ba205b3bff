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

constexpr const wchar_t* kProgressTitle = L"Exportación a PDF";

// Fails on any warning of the checker.
std::string TextOfPdf(const std::string& file) {
    return OutputOf("qpdf --check '" + file + "' >/dev/null && pdftotext -layout '" + file +
                    "' - | tr -s ' '");
}

// The viewer of PDF files becomes a command that writes down the name that it is given.
void InstallViewer(const std::wstring& record) {
    const std::pair<const wchar_t*, std::wstring> values[] = {
        {L".pdf", L"TestViewer"},
        {L"TestViewer\\shell\\open\\command", SystemProgram(L"cmd.exe") + L" /c echo \"%1\">" + record}};
    for (const auto& [key, value] : values) {
        ASSERT_EQ(RegSetValueW(HKEY_CLASSES_ROOT, key, REG_SZ, value.c_str(), 0), ERROR_SUCCESS);
    }
}

TEST_F(Pdf, SaveWritesTheLedgerWithItsPictures) {
    const auto addPhoto = [&] {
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
        EXPECT_EQ(script.output, "-1\r\n");
        EXPECT_THAT(TextOfPdf("out.pdf"), HasSubstr("Fila 100 Señor"));
        OutputOf("sed -E 's/D:[0-9]{14}//' out.pdf | sha256sum >>sums");
    }
    EXPECT_EQ(OutputOf("uniq sums | wc -l"), "1\n");
    EXPECT_THAT(ReadWholeFile("out.pdf"), HasSubstr("/Fnt2 7.2 Tf\r\n17.076 566.362 Td\r\n"));
}

TEST_F(Pdf, AReportThatFilledThePageStoreHasThoseAndNoMore) {
    FillThePageStore(control);
    control.Call("show");
    ASSERT_EQ(control.Call("Pagina_Contador").Int(), kMaxPages + 1);
    ASSERT_TRUE(control.Call("SAVE_PDF", L"lleno.pdf").Bool());
    EXPECT_EQ(OutputOf("pdfinfo lleno.pdf | grep Pages: | tr -s ' '"), "Pages: 99999\n");
    EXPECT_THAT(
        OutputOf("qpdf --check lleno.pdf >/dev/null && pdftotext -f 99999 -l 99999 -layout lleno.pdf - | "
                 "tr -s ' '"),
        HasSubstr("HOJA 9999/9999\n"));
}

TEST_F(Pdf, TheCommandAsksForAFileAndHandsItToTheViewer) {
    InstallViewer(FullPath(L"opened.txt"));
    WriteLedger(control);
    const std::wstring file = FullPath(L"Debe & Haber, 2024.pdf");
    {
        Meanwhile user([&] { EXPECT_THAT(AnswerSaveDialog(file), testing::EndsWith(L"LIBRO MAYOR.pdf")); });
        control.Call("OnCommand", vbExportar_PDF);
    }
    EXPECT_THAT(TextOfPdf("Debe & Haber, 2024.pdf"), HasSubstr("TOTAL PAGINA 3"));
    EXPECT_EQ(Setting(L"EXPORT_PDF") + L"Debe & Haber, 2024.pdf", file);
    EXPECT_EQ(WindowTitled(kProgressTitle), nullptr);
    WaitUntil("the viewer",
              [&] { return RunOnLinux("cat opened.txt").output.find(ToUtf8(file)) != std::string::npos; });
}

TEST_F(Pdf, CancelInTheProgressWindowLeavesAValidFile) {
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
        EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 2);
        EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, 0), 3);
        EXPECT_THROW(File(L"part.pdf", File::Mode::Create), Error) << "a second export could empty the file";
        SendMessageW(Child(window, L"Cancelar"), BM_CLICK, 0, 0);
    });
    {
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
    File held(L"held.pdf", File::Mode::Create);
    held.Write("theirs");
    boxes.Expect(L"El archivo held.pdf, esta esta siendo usado");
    EXPECT_FALSE(control.Call("SAVE_PDF", L"held.pdf").Bool());
    EXPECT_EQ(ReadWholeFile("held.pdf"), "theirs");
    EXPECT_FALSE(FileExists(kErrorLog));
}

}  // namespace
}  // namespace velmora::e2e
