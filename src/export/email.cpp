/*
 * Builds a mail message from an Email and sends it through a session of the platform's mail
 * program. SendMsg signs on, composes, sends and signs off, and gathers the result in an Outcome;
 * the free functions derive the names and paths of the attachments.
 */
#include "export/email.h"

#include "common/auxilor.h"
#include "common/code_page.h"
#include "common/dates.h"
#include "common/text.h"
#include "platform/mail.h"
#include "platform/platform.h"

namespace velmora {
namespace {

MailMessage Compose(const Email& email) {
    MailMessage message{.recipients = {}, .subject = email.subject, .text = email.text, .attachments = {}};
    for (const std::wstring_view recipient : Split(email.recipients, L";")) {
        // Stray separators are harmless: "a; ;b;" gives two recipients.
        if (!Trim(recipient).empty()) message.recipients.emplace_back(Trim(recipient));
    }
    // Only a truly empty subject is replaced; one made of blanks is kept. The same goes for the
    // text below.
    if (message.subject.empty()) message.subject = L"Enviando por correo electrónico: " + email.reportName;
    if (message.text.empty()) {
        message.text = L"El mensaje está listo para enviarse con los siguientes datos adjuntos:\r\n\r\n" +
                       GetFileNom(email.savedReport) + L"\r\n" + GetFileNom(email.pdf);
    }
    for (const std::wstring& path : {email.savedReport, email.pdf}) {
        if (!Trim(path).empty()) message.attachments.push_back({path, GetFileNom(path)});
    }
    return message;
}

}  // namespace

Email::Outcome Email::SendMsg() const {
    Outcome outcome;
    // Declared outside the first try, so the session can still be signed off after Send has
    // thrown.
    std::unique_ptr<MailSession> session;
    try {
        session = g_platform.mail->SignOn(L"Outlook");
        // A null session leaves sent false with no failure, just as a Send that returns false
        // does.
        outcome.sent = session && session->Send(Compose(*this), show);
    } catch (...) {
        outcome.failure = Error::Current();
    }
    try {
        if (session) session->SignOff();
    } catch (...) {
        // Were it reported for a message that has gone, Retry would send that message again.
        if (outcome.failure) throw;
    }
    return outcome;
}

std::wstring AttachmentName(std::string_view reportName) {
    const std::string_view name = Trim(reportName);
    return name.empty() ? fFileName("Reporte " + ToAnsi(NowText())) : fFileName(name);
}

std::wstring DefaultSavedReportPath(const std::wstring& attachmentName) {
    return L"c:\\" + attachmentName;
}

std::wstring PdfPathBeside(const std::wstring& savedReport) {
    constexpr std::wstring_view kExtension = L"VMR";
    // The match is case-sensitive and leaves the dot in place: "a.VMR" gives "a.Pdf", but "a.vmr"
    // gives "a.vmr.Pdf".
    if (!savedReport.ends_with(kExtension)) return savedReport + L".Pdf";
    return savedReport.substr(0, savedReport.size() - kExtension.size()) + L"Pdf";
}

}  // namespace velmora
