// The examples, worked as their users would. `make demo` shows what the first of these leaves behind.
#include "e2e/support/e2e_test.h"

namespace velmora::e2e {
namespace {

// Runs the sample programs as separate processes and checks the files they leave. For the ledger,
// one thread waits for the host to exit while another works its windows: it closes the preview,
// then presses the export buttons one after another. The script needs no user, so its output and
// its PDF are simply read back.
constexpr COLORREF kRed = RGB(255, 0, 0);

class Examples : public WindowsTest {
protected:
    static void WaitUntilIdle(HWND form) {
        WaitUntil("the form's buttons", [&] { return IsWindowEnabled(Child(form, L"PDF")); });
    }

    // Each export ends with a box that names its file.
    void Export(HWND form, const std::wstring& button, const std::wstring& file) {
        // Counted before the click, so that a box that comes up at once is not missed.
        size_t seen = boxes.Seen().size();
        if (file.ends_with(L".txt")) {
            // The first text export finds no PRINTER.CFG.
            boxes.Expect(L"¿Desea generar una predeterminada?", IDYES);
            // Two boxes come up here: with 4 seen before, the wait must end at the 6th, not at the
            // question.
            ++seen;
        }
        boxes.Expect(file, file.ends_with(L".xls") ? IDNO : IDOK);
        Click(Child(form, button));
        // A caption without the dots opens no dialog, so there the name must be the one the host
        // itself picks.
        if (button.ends_with(L"...")) AnswerSaveDialog(FullPath(file));
        WaitUntil("the export's end", [&] { return boxes.Seen().size() > seen; });
        // The box is seen before the host has finished the export, and a disabled button would not
        // take the next click.
        WaitUntilIdle(form);
    }

    void WorkTheHost() {
        const HWND preview = WaitForWindow(L"LIBRO MAYOR");
        const HWND form = WaitForWindow(L"Contabilidad");
        WaitUntilIdle(form);
        Screenshot("preview.png");
        EXPECT_GT(Capture(preview).Count(kRed), 0u);
        Close(preview);
        WaitUntil("the event",
                  [&] { return TextOf(Children(form, L"Static").back()) == L"Vista previa cerrada."; });
        Screenshot("host.png");

        Export(form, L"PDF", L"mayor.pdf");
        Export(form, L"Guardar...", L"mayor.vmr");
        Export(form, L"Hoja de cálculo...", L"mayor.xls");
        Export(form, L"CSV...", L"mayor.csv");
        Export(form, L"Texto...", L"mayor.txt");
        Export(form, L"Texto con códigos...", L"mayor.prn");
        // Ends the host, without which RunProgram would not return.
        Close(form);
    }
};

TEST_F(Examples, Ledger) {
    {
        // Started first because RunProgram blocks; the enclosing block ends the thread before the
        // files are read.
        Meanwhile user([&] { WorkTheHost(); });
        const std::wstring arch = kThisArch == Arch::x86 ? L"x86" : L"x64";
        EXPECT_EQ(RunProgram(L'"' + ProjectPath(L"build\\" + arch + L"\\examples\\ledger_host.exe\"")).status,
                  0);
    }

    EXPECT_GT(std::stoi(OutputOf("qpdf --show-npages mayor.pdf")), 24);
    // The books balance only if no entry was lost, and the last line says so in every format.
    for (const std::string reader :
         {"pdftotext -layout mayor.pdf -", "cat mayor.csv", "cat mayor.txt", "cat mayor.prn"}) {
        // Without commas, quotes and spaces one string fits all four layouts: 37,284,116.23 twice,
        // then the difference, 0.00.
        EXPECT_THAT(OutputOf(reader + " | grep -a 'SUMAS IGUALES' | tr -d ',\" '"),
                    HasSubstr("SUMASIGUALES37284116.2337284116.230.00"))
            << reader;
    }
    EXPECT_THAT(WorksheetRows("mayor.xls"),
                HasSubstr("SUMAS IGUALES|37284116.23 [#,##0.00]|37284116.23 [#,##0.00]|0.0 "));
}

TEST_F(Examples, Script) {
    const Outcome script =
        RunProgram(SystemProgram(L"cscript.exe") + L" //nologo \"" + ProjectPath(L"examples\\balances.vbs") +
                   L"\" " + FullPath(L"saldos.pdf"));
    EXPECT_THAT(script.output, HasSubstr("Guardado"));
    const std::string text = OutputOf("pdftotext -layout saldos.pdf - | tr -s ' '");
    EXPECT_THAT(text, HasSubstr("C-003 Inmobiliaria Los Sauces -12,500.00"));
    EXPECT_THAT(text, HasSubstr("Total 268,060.95"));
}

}  // namespace
}  // namespace velmora::e2e
