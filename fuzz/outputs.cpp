// Page text through every renderer and export.
#include "common/code_page.h"
#include "input.h"
#include "support/hosted_control.h"
#include "targets.h"

namespace velmora::fuzz {

void AcceptDialogs(FakePlatform& platform, std::string_view wanted) {
    platform.shell.chosenFile = L"out";
    // The hook is called after this function has returned, so it keeps its own copy of the text.
    platform.previewWindows.inDialog = [text = ToWide(wanted)](auto& dialog) {
        dialog.text = text;
        dialog.user->cmdFind_Click();
    };
    platform.printWindows.inPrintDialog = [](auto& dialog) { dialog.Press(Field::Accept); };

    // Yes to making PRINTER.CFG.
    platform.messages.answers = {Answer::Yes};
    PrinterTable().LoadIfEmpty();
    // An answer that no question used up must not be left for a later message.
    platform.messages.answers.clear();
}

void RunEveryOutput(FakePlatform& platform, Paginor& control) {
    control.show();
    for (const int32_t command :
         {vbCommand_FindNEXT, vbCommand_FindNEXT, vbCommand_Preview_LastPage, vbExportar_PDF, vbExportar_DOC,
          vbExportar_XLS, vbExportar_CSV, vbExportar_Txt, vbExportar_Prn, vbCommand_Grabar}) {
        control.OnCommand(command);
    }
    // Prints the same report twice, with the text printer setting off and then on.
    for (const bool textPrinter : {false, true}) {
        control.ConfigurarDirectoImpresora(textPrinter, L"Matriz", L"");
        control.OnCommand(vbPreviewImprimir);
    }
    Require(platform.printers.openHandles == 0, "no printer stays open");
    Require(platform.automation.objectsHeld == 0, "nothing of Word is held");
}

// Two bytes of settings, the text to find, and then the text of both pages and of their footers.
void PageText(FakePlatform& platform, std::string_view bytes) {
    Input input(bytes);
    // One byte holds three settings as digits of a mixed base: 4 values, then 5, then 2. A layout
    // of 27 gives 27 % 4 = 3, 27 / 4 % 5 = 1 and 27 / 20 % 2 = 1; from 40 on the combinations
    // repeat.
    const uint8_t flags = input.Byte(), layout = input.Byte();
    AcceptDialogs(platform, input.Text());
    // The name must be known to the platform before the logo and the inserted picture refer to it.
    platform.pictures.Add(L"a.bmp", 4, 2);

    const auto host = std::make_shared<HostedControl>();
    Paginor& control = host->control;
    control.SetLogotipo(L"a.bmp|1|1|0|0|1");
    control.SetLogotipoImprime(flags & 1);
    control.Inicializa(false, false);
    control.ConfigurarImpresion(flags & 2, false, flags & 4, flags & 8);
    control.ConfigurarEncabezado(layout % 4);
    control.ConfigurarPagina(kUnchanged, kUnchanged, layout / 4 % 5, layout / 20 % 2);
    if (flags & 16) control.Encabezado("H", vbNone, 0, vbletra10cpi);
    if (flags & 32) control.Reporte_Rango("R");
    if (flags & 64) control.InsertaImagenArchivo(L"a.bmp", {}, false, false);
    if (flags & 128) control.LetZoom(50);

    const std::string text(input.Rest());
    PageStore pages;
    // Only the first page is given the text a second time, as its footer.
    pages.Add(text, text);
    pages.Add(text);
    control.Report()->AdoptPages(std::move(pages));
    RunEveryOutput(platform, control);

    std::wstring saved = L"out";
    // The file is the "out" that AcceptDialogs chose for saving. Reading has to come first, as it
    // puts the saved report in place of the one held; the body is looked at only if that
    // succeeded.
    Require(control.ArchivoLeer(saved) && control.Report()->Pages().Body(2) == text,
            "a saved page comes back");
}

}  // namespace velmora::fuzz
