#include <filesystem>

#include "common/file.h"
#include "support/core_test.h"

namespace velmora {
namespace {

using Names = std::vector<std::wstring>;

class Mailing : public ControlTest {
protected:
    // Every test starts with one finished report, whose name holds a slash that a file name cannot
    // keep.
    Mailing() { Write("Ventas 1/2006"); }

    void Write(std::string_view reportName) {
        Begin();
        control.Reporte_Nombre(reportName);
        Line("uno");
        control.EndDoc();
    }

    bool EmailSend(bool withPdf = false, bool show = true) {
        // These arguments are fields because the call writes back what it fills in. The values
        // stay for the next call, so a test that wants a fresh path must clear it.
        return control.EmailSend(path, name, recipients, subject, text, show, withPdf);
    }

    Names Attached() {
        Names paths;
        // With no message sent the index wraps round and at() throws, instead of reading outside
        // the list.
        for (const auto& attachment : mail.messages.at(mail.messages.size() - 1).attachments) {
            EXPECT_TRUE(FileExists(attachment.path));
            paths.push_back(attachment.path);
        }
        return paths;
    }

    std::wstring path, name, recipients, subject, text;
};

TEST_F(Mailing, EmailSendFillsInWhatTheHostLeavesOut) {
    ASSERT_TRUE(EmailSend());
    EXPECT_EQ(mail.calls, "on show off");
    EXPECT_EQ(path, L"c:\\Ventas 1 2006.vmr");
    EXPECT_EQ(name, L"Ventas 1/2006");
    EXPECT_EQ(Attached(), Names{path});
    const MailMessage& message = mail.messages[0];
    EXPECT_THAT(message.recipients, IsEmpty());
    EXPECT_EQ(message.subject, L"Enviando por correo electrónico: Ventas 1/2006");
    EXPECT_EQ(message.text,
              L"El mensaje está listo para enviarse con los siguientes datos adjuntos:\r\n\r\nVentas 1 "
              L"2006.vmr\r\n");

    // A blank report name leaves nothing to build a file name from, so the date and time take its
    // place. The path is cleared first, or the one from the first sending would be used again.
    Write(" ");
    path.clear();
    ASSERT_TRUE(EmailSend());
    EXPECT_EQ(path, L"c:\\Reporte 05 03 2006 14 30 00.vmr");
}

TEST_F(Mailing, ThePdfIsNamedAfterTheSavedReport) {
    // Only the extension in capitals is replaced: a.VMR gives a.Pdf, but a.vmr keeps its own and
    // gives a.vmr.Pdf.
    for (const auto& [given, pdf] :
         {std::pair{L"a.VMR", L"a.Pdf"}, {L"a.vmr", L"a.vmr.Pdf"}, {L"b", L"b.Pdf"}}) {
        path = given;
        ASSERT_TRUE(EmailSend(true));
        EXPECT_EQ(Attached(), (Names{path, pdf}));
    }

    // A name that no saved report can take has no PDF beside it either.
    std::filesystem::create_directory("carpeta");
    // The three messages sent above stay in the list, so the check below compares with this count
    // and not with zero.
    const size_t sent = mail.messages.size();
    for (const auto& [given, pdf] : {std::pair{L".VMR", L".Pdf"},
                                     {L"carpeta/.VMR", L"carpeta/.Pdf"},
                                     {L"carpeta/ .vmr", L"carpeta/ .vmr.Pdf"},
                                     {L"carpeta/", L"carpeta/.Pdf"}}) {
        path = given;
        EXPECT_FALSE(EmailSend(true)) << given;
        EXPECT_FALSE(FileExists(pdf)) << given;
    }
    EXPECT_TRUE(std::filesystem::is_empty("carpeta"));
    EXPECT_EQ(mail.messages.size(), sent);
}

TEST_F(Mailing, TheCommandGoesByTheStoredSettings) {
    // The command puts its PDF in the temporary folder, not beside the saved report as EmailSend
    // does.
    const std::wstring saved = L"c:\\Ventas 1 2006.vmr", pdf = L"temp/Ventas 1 2006.pdf";
    const struct {
        const wchar_t *attachments, *stored;
        Names attached, recipients;
    } kCases[] = {
        {L"", L"  ", {}, {L"host"}},
        {L"1|0", L"", {saved}, {L"host"}},
        {L"2|1", L"a@x.mx; ;Luis Paz ;", {pdf}, {L"a@x.mx", L"Luis Paz"}},
        {L"1|1", L"ana", {saved, pdf}, {L"ana"}},
    };
    control.SetEmails(L"host");
    for (const auto& [attachments, stored, attached, to] : kCases) {
        settings.values = {{L"MAIL_CONFIG", attachments}, {L"MAIL_DESTIN", stored}};
        control.OnCommand(vbCommand_Email);
        EXPECT_EQ(Attached(), attached) << attachments;
        EXPECT_EQ(mail.messages.back().recipients, to);
    }
    EXPECT_EQ(control.Emails(), L"ana");

    mail.calls.clear();
    // Without a bar there is no second part to read, which ends in error 9 before any session is
    // opened.
    settings.values[L"MAIL_CONFIG"] = L"1";
    control.OnCommand(vbCommand_Email);
    EXPECT_THAT(messages.Take(), ElementsAre(L"SendEmail 9"));
    settings.values.clear();
    // This report is begun but not ended, so neither way may send it.
    Begin();
    control.OnCommand(vbCommand_Email);
    EXPECT_FALSE(EmailSend());
    EXPECT_EQ(mail.calls, "");
}

// The field failing names the calls that fail. Once "on" has succeeded, "off" must follow even
// when "show" fails. A failed "off" alone does not undo a message that was sent, so that row still
// gives true. A user who closes the message without sending gets false but no box.
TEST_F(Mailing, AFailureIsNeverSuccessAndTheSessionIsClosed) {
    const struct {
        const char *failing, *calls;
        bool userSends, result;
        Names memberBoxes, commandBoxes;
    } kCases[] = {
        {"on", "on", true, false, {}, {L"SendEmail 32002"}},
        {"show", "on show off", true, false, {}, {L"SendEmail 32002"}},
        {"show off", "on show off", true, false, {L"EmailSend 32002"}, {L"SendEmail 32002"}},
        {"off", "on show off", true, true, {}, {}},
        {"", "on show off", false, false, {}, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.failing);
        mail.failing = c.failing;
        mail.userSends = c.userSends;
        mail.calls.clear();
        EXPECT_EQ(EmailSend(), c.result);
        // The log is compared before the command runs, since the command adds its own calls to it.
        EXPECT_EQ(mail.calls, c.calls);
        EXPECT_EQ(messages.Take(), c.memberBoxes);
        control.OnCommand(vbCommand_Email);
        EXPECT_EQ(messages.Take(), c.commandBoxes);
    }
}

TEST_F(Mailing, NothingIsComposedWithoutItsAttachments) {
    settings.values[L"MAIL_CONFIG"] = L"1|1";
    // A folder of the file's name keeps it from being written.
    for (const char* blocked : {"c:\\Ventas 1 2006.Pdf", "temp/Ventas 1 2006.pdf"})
        std::filesystem::create_directory(blocked);
    // The two blocked names are the PDF of the member and that of the command, so each way fails
    // at its own file.
    EXPECT_FALSE(EmailSend(true));
    control.OnCommand(vbCommand_Email);
    EXPECT_EQ(messages.Take().size(), 2u);

    // Now the disk fills after a few bytes, so the saved report itself fails, even for the member
    // that asks for no PDF.
    const FullDisk disk(10);
    EXPECT_FALSE(EmailSend());
    control.OnCommand(vbCommand_Email);
    EXPECT_EQ(messages.Take().size(), 2u);
    EXPECT_EQ(mail.calls, "");
}

TEST_F(Mailing, AReportBegunMeanwhileIsNotSent) {
    // The waiting action runs when the control lets messages through during the sending. It
    // finishes another report, so the files prepared so far no longer belong to the current one.
    queue.waiting = {[&] { Write("Sueldos"); }};
    EXPECT_FALSE(EmailSend(true));
    EXPECT_EQ(mail.calls, "");
}

}  // namespace
}  // namespace velmora
