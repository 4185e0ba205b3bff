// The Word export, e-mail and the mail settings, through the control.
#include <algorithm>

#include "common/code_page.h"
#include "common/text.h"
#include "e2e/support/e2e_test.h"
#include "e2e/support/office.h"
//
#include <mapi.h>

namespace velmora::e2e {
namespace {

using testing::EndsWith;

class Word : public ControlTest {
protected:
    // Each Word test exports the same two pages with a logo and a header line. Page 2's text
    // carries the marks ^11 and ^12, which must arrive as bold switched on and off.
    Word() {
        MakePicture("logo.bmp");
        control.Call("ConfigurarEmpresa", L" Muñoz ", L"");
        control.Put("Logotipo", L"logo.bmp|1|1|2.54|2.54|0");
        control.Put("LogotipoImprime", true);
        control.Call("Inicializa", false, false);
        control.Call("ConfigurarDirectoArchivo");
        control.Call("Reporte_Nombre", L"MAYOR");
        control.Call("Encabezado_RFC", L"RFC");
        control.Call("Encabezado", L"CUENTA|SALDO", vbNone, 0, 12);
        control.Call("PrnLf", L"Caja");
        control.Call("FF");
        control.Call("PrnLf", L"^11Bancos^12");
        control.Call("EndDoc");
        control.Put("Zoom", 50);
    }

    // However an export ends, whether complete, cancelled or failed, its progress window must be
    // gone.
    void TearDown() override {
        EXPECT_EQ(WindowTitled(L"Word Exportación"), nullptr);
        ControlTest::TearDown();
    }
};

TEST_F(Word, ReceivesTheWholeReport) {
    // Registered before the command, which creates the object by this name. Without it the
    // creation fails with error 429, as the last test of this group shows.
    RecordingOffice word(L"Word.Application");
    control.Call("OnCommand", vbExportar_DOC);

    std::string calls;
    for (const std::string& call : word.calls) {
        const std::string line = ReplaceAll(call, "Selection.", "") + "\n";
        // The empty lines that fill each page count as one.
        if (!calls.ends_with("\n" + line)) calls += line;
    }
    // The heading that must be repeated at the top of each page, with only the sheet number
    // changing. The picture's 48 by 24 keeps the 2 to 1 shape of the 120 by 60 bitmap. The signs
    // after the numbers follow Basic's suffixes, % Integer, ! Single and # Double, so the types
    // passed are checked too.
    const auto page = [](const std::string& number) {
        return "Font.Size=11#\nParagraphFormat.Alignment=1%\nTypeText(\"Muñoz\")\nTypeParagraph()\n"
               "ParagraphFormat.Alignment=0%\nFont.Size=7#\nTypeText(\"" +
               FitLeft("RFC", 118) + "HOJA    " + number +
               "/2   \")\nTypeParagraph()\n"
               "Font.Size=11#\nParagraphFormat.Alignment=1%\nTypeText(\"MAYOR\")\nTypeParagraph()\n"
               "ParagraphFormat.Alignment=0%\nFont.Size=7#\nInlineShapes.AddPicture(\"" +
               ToUtf8(FullPath(L"logo.bmp")) +
               "\")\nAddPicture().Height=24!\nAddPicture().Width=48!\n"
               "TypeParagraph()\nFont.Size=9#\nTypeText(\"CUENTA SALDO\")\nTypeParagraph()\n";
    };
    EXPECT_EQ(calls, R"(create
Documents.Add()
PageSetup.LeftMargin=20%
PageSetup.RightMargin=20%
PageSetup.TopMargin=20%
PageSetup.BottomMargin=20%
Font.Name="COURIER NEW"
Options.CheckSpellingAsYouType=false
Options.CheckGrammarAsYouType=false
Options.SuggestSpellingCorrections=false
Options.SuggestFromMainDictionaryOnly=false
Options.CheckGrammarWithSpelling=false
Options.ShowReadabilityStatistics=false
Options.IgnoreUppercase=true
Options.IgnoreMixedDigits=true
Options.IgnoreInternetAndFileAddresses=true
)" + page("1") + "TypeText(\"Caja\")\nTypeParagraph()\nInsertBreak()\n" +
                         page("2") +
                         "Font.Bold=true\nTypeText(\"Bancos\")\nFont.Bold=false\nTypeParagraph()\n"
                         "Visible=true\nShowMe()\n");
    // The export must have released each object that it obtained, or the Word process would stay
    // alive.
    EXPECT_EQ(word.objectsHeld, 0);
}

TEST_F(Word, CancelStopsTheTyping) {
    RecordingOffice word(L"Word.Application");
    // Called for each recorded call. Returning true accepts it, and false makes it fail, as the
    // next test uses.
    word.onCall = [](const std::string& call) {
        if (call.find("Caja") == call.npos) return true;
        Pump();
        Screenshot("progress.png");
        // The click comes while "Caja" is being typed, in the middle of page 1.
        Click(Child(WaitForWindow(L"Word Exportación"), L"Cancelar"));
        return true;
    };
    control.Call("OnCommand", vbExportar_DOC);
    // The line in hand is finished and nothing of page 2 follows. The document is shown even so,
    // because the user would otherwise be left with a hidden Word.
    EXPECT_THAT(
        std::vector(word.calls.end() - 4, word.calls.end()),
        ElementsAre("Selection.TypeText(\"Caja\")", "Selection.TypeParagraph()", "Visible=true", "ShowMe()"));
    EXPECT_EQ(control.Get("Pagina_Pos").Int(), 1);
}

TEST_F(Word, FailuresAreReportedAndLeaveNothingHidden) {
    boxes.Expect(L"EXPORT_DOC", IDCANCEL);
    control.Call("OnCommand", vbExportar_DOC);
    EXPECT_EQ(boxes.Seen().back().title, L"VelmoraPrinter  429");

    RecordingOffice word(L"Word.Application");
    // Only the picture is refused, so the failure comes when the document is already half written.
    // The box then shows the source and number that the object gave, not the control's own.
    word.onCall = [](const std::string& call) { return call.find("AddPicture") == call.npos; };
    boxes.Expect(L"Rechazado", IDCANCEL);
    control.Call("OnCommand", vbExportar_DOC);
    EXPECT_EQ(boxes.Seen().back().title, L"Oficina  5152");
    // Even after an error the last call makes Word visible, so that no hidden instance stays
    // behind.
    EXPECT_EQ(word.calls.back(), "Visible=true");
    EXPECT_EQ(word.objectsHeld, 0);
}

class Mailing : public ControlTest {
protected:
    Mailing() {
        const auto put = [](const wchar_t* key, const wchar_t* name, const std::wstring& value) {
            // A REG_SZ value is stored with its terminating null, hence the one added to the
            // length, and the size is given in bytes.
            RegSetKeyValueW(HKEY_LOCAL_MACHINE, key, name, REG_SZ, value.c_str(),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        };
        put(L"Software\\Clients\\Mail", nullptr, L"Prueba");
        put(L"Software\\Clients\\Mail\\Prueba", L"DLLPath", StandInPath(L"mail_provider"));
        Answer(SUCCESS_SUCCESS, SUCCESS_SUCCESS);
    }

    static void Answer(int logon, int send) {
        SetEnvironmentVariableW(L"LOGON_RESULT", std::to_wstring(logon).c_str());
        SetEnvironmentVariableW(L"SEND_RESULT", std::to_wstring(send).c_str());
    }

    // Removes the log after reading it, so each result holds only what happened since the last
    // one. A test can also tell from the missing file that the mail program was not called.
    static std::wstring TakeLog() {
        const std::string log = ReadWholeFile("mail.log");
        std::filesystem::remove("mail.log");
        return ToWide(log);
    }
};

TEST_F(Mailing, TheProgramReceivesAttachmentsThatOpen) {
    WriteLedger(control, {.pages = 2});
    Value path = L"mayor";
    ASSERT_TRUE(control
                    .Call("EmailSend", &path, kOmitted, L"ana@muñoz.mx; Luis Paz;", L"Pólizas", L"Adjunto",
                          false, true)
                    .Bool());
    // The path was passed by reference and comes back with the extension of the file written.
    EXPECT_EQ(path.Text(), L"mayor.vmr");
    // The list is split at the semicolons, blanks are trimmed and the one at the end adds nobody.
    // A recipient with an @ gets an SMTP address, while a plain name goes without one for the mail
    // program to resolve.
    EXPECT_EQ(TakeLog(),
              L"logon Outlook\nsend Pólizas\nAdjunto\nto ana@muñoz.mx <SMTP:ana@muñoz.mx>\nto Luis Paz <>\n"
              L"file 0 mayor.vmr\nfile 1 mayor.Pdf\nlogoff\n");

    // These are the copies that the mail program received, so the attachments must have been
    // complete and closed when they were sent.
    EXPECT_THAT(OutputOf("qpdf --check 'received mayor.Pdf' && pdftotext -layout 'received mayor.Pdf' -"),
                HasSubstr("TOTAL PAGINA 2"));
    Control reader;
    reader.Call("ConfigurarEmpresa", L"Otra", L"");
    // The native file must open in a second control, configured for another company, with both
    // pages.
    EXPECT_TRUE(reader.Call("ArchivoLeer", FullPath(L"received mayor.vmr")).Bool());
    EXPECT_EQ(reader.Call("Pagina_Contador").Int(), 2);
}

TEST_F(Mailing, AMessageThatDidNotGoIsNoSuccess) {
    WriteLedger(control, {.pages = 1});
    const struct {
        int logon, send;
        const wchar_t *lastCall, *box;
    } kCases[] = {
        {MAPI_E_LOGON_FAILURE, 0, L"logon Outlook\n", L"No se pudo iniciar la sesión"},
        {0, MAPI_E_UNKNOWN_RECIPIENT, L"logoff\n", L"Destinatario desconocido"},
        {0, MAPI_USER_ABORT, L"logoff\n", nullptr},
    };
    for (const auto& [logon, send, lastCall, box] : kCases) {
        Answer(logon, send);
        // No box is registered yet: called directly, EmailSend reports the mail program's refusal
        // through its result alone. The command further down has no result to return and shows the
        // box.
        EXPECT_FALSE(control.Call("EmailSend", L"mayor").Bool());
        EXPECT_THAT(TakeLog(), EndsWith(lastCall));
        if (box) boxes.Expect(box, IDCANCEL);
        control.Call("OnCommand", vbCommand_Email);
        EXPECT_THAT(TakeLog(), EndsWith(lastCall));
    }

    boxes.Expect(L"", IDCANCEL);
    EXPECT_FALSE(control.Call("EmailSend", L"no hay carpeta\\mayor").Bool());

    // A directory with the attachment's name makes it impossible to create the PDF.
    std::filesystem::create_directory("mayor.Pdf");
    boxes.Expect(L"InitPDFFile.10\r\nError de acceso a la ruta o al archivo: mayor.Pdf", IDCANCEL);
    EXPECT_FALSE(control.Call("EmailSend", L"mayor", kOmitted, L"ana", L"", L"", false, true).Bool());
    // Neither attempt may reach the mail program when its attachment could not be written. The
    // loop above has already removed the earlier logs.
    EXPECT_FALSE(std::filesystem::exists("mail.log"));
}

void ChooseInMenu(HWND window, const std::wstring& caption) {
    const HMENU menu = GetSubMenu(GetMenu(window), 0);
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[80] = L"";
        GetMenuStringW(menu, i, text, std::size(text), MF_BYPOSITION);
        // Posted, not sent: the command may open a modal dialog, and SendMessage would not return
        // before that closes. A caption that matches no item posts nothing.
        if (text == caption) PostMessageW(window, WM_COMMAND, GetMenuItemID(menu, i), 0);
    }
}

TEST_F(Mailing, ThePreviewsDialogSaysWhatItsCommandSends) {
    WriteLedger(control, {.pages = 1, .preview = true});
    control.Put("Emails", L"ana");
    const HWND preview = WaitForWindow(L"LIBRO MAYOR");
    boxes.Expect(L"Debe indicar por lo menos");
    {
        // The steps of the user have a scope of their own, which ends before the stored settings
        // are checked.
        Meanwhile user([&] {
            ChooseInMenu(preview, L"Configurar");
            const HWND dialog = WaitForWindow(L"Configurar ...");
            const HWND recipients = Children(dialog, L"Edit").at(0);
            Activate(dialog);
            // The dialog is modal, so the preview must not take input while it is open.
            EXPECT_FALSE(IsWindowEnabled(preview));
            EXPECT_EQ(TextOf(recipients), L"ana");
            // Space switches a check box and Tab moves on. After two rounds no format is chosen
            // and the focus is on the recipients, so Enter must bring the box that asks for at
            // least one.
            for (const WORD key : {VK_SPACE, VK_TAB, VK_SPACE, VK_TAB}) Press(key);
            Type(L"luis@x.mx");
            WaitUntil("the recipient", [&] { return TextOf(recipients) == L"luis@x.mx"; });
            Screenshot("settings.png");
            Press(VK_TAB);
            Press(VK_RETURN);
            // Waiting for the box alone is not enough. The dialog must be in front again before
            // the next click can reach it.
            WaitUntil("the box", [&] { return !boxes.Seen().empty() && GetForegroundWindow() == dialog; });
            Click(Child(dialog, L"Archivo PDF (Documento PDF de Acrobat Reader)"));
            Click(Child(dialog, L"Aceptar"));
            WaitUntilGone(dialog);
        });
    }
    // Only the PDF was chosen, which is stored as 0|1. The command below must then attach that one
    // file.
    EXPECT_EQ(Setting(L"MAIL_CONFIG"), L"0|1");
    EXPECT_EQ(control.Get("Emails").Text(), L"luis@x.mx");

    ChooseInMenu(preview, L"Enviar Email...");
    // The menu command was only posted, so the log appears some time later.
    WaitUntil("the message", [] { return std::filesystem::exists("mail.log"); });
    // The command shows the message to the user where EmailSend sent it at once. The attachment
    // takes its name from the report, and the message text lists it.
    EXPECT_EQ(
        TakeLog(),
        L"logon Outlook\nshow Enviando por correo electrónico: LIBRO MAYOR\n"
        L"El mensaje está listo para enviarse con los siguientes datos adjuntos:\r\n\r\n\r\nLIBRO MAYOR.pdf\n"
        L"to luis@x.mx <SMTP:luis@x.mx>\nfile 0 LIBRO MAYOR.pdf\nlogoff\n");
}

}  // namespace
}  // namespace velmora::e2e
