// The Word export and e-mail.
#include "common/code_page.h"
#include "control/paginor.h"
#include "export/email.h"
#include "export/mail_settings.h"
#include "export/saved_report.h"
#include "export/word_export.h"
#include "platform/platform.h"
#include "platform/shell.h"

namespace velmora {

void Paginor::EXPORT_DOC() {
    const auto alive = m_owner.KeepAlive();
    if (const auto report = FinishedReport())
        ExportToWord(*report, [&] { return ToDouble(Zoom(), report->symbols); });
}

bool Paginor::EmailSend(std::wstring& path, std::wstring& name, std::wstring& recipients,
                        std::wstring& subject, std::wstring& message, bool show, bool withPdf) {
    constexpr Routine routine{kPaginor, "EmailSend"};
    const auto report = Report();
    Email email;
    const bool prepared = routine.Step(10, [&] {
        const std::string& reportName = report->settings.m_sReporteNombre;
        if (path.empty()) path = DefaultSavedReportPath(AttachmentName(reportName));
        if (name.empty()) name = ToWide(reportName);
        email = {{}, {}, name, recipients, subject, message, show};
        // A name that no saved report can take fails below, and its PDF would be left behind for nothing.
        if (withPdf && !SavedReportBase(path).empty()) email.pdf = PdfPathBeside(path);
    });
    if (!prepared || (!email.pdf.empty() && !EXPORT_PDF(false, email.pdf))) return false;
    // The host may have begun its next report meanwhile, and that one is not for these recipients.
    if (report != m_document || !ArchivoGrabar(path)) return false;

    bool sent = false;
    routine.Step(20, [&] {
        email.savedReport = path;
        sent = email.SendMsg().sent;
    });
    return sent;
}

void Paginor::SendEmail() {
    constexpr Routine routine{kPaginor, "SendEmail"};
    const auto alive = m_owner.KeepAlive();
    const auto report = Report();
    MailChoices choices;
    if (!routine.Step(10, [&] { choices = StoredMailChoices(); })) return;
    if (!choices.recipients.empty()) report->settings.m_sEmails = choices.recipients;
    if (!report->TieneInformacion()) return;

    const std::wstring file = AttachmentName(report->settings.m_sReporteNombre);
    Email email;
    email.reportName = ToWide(report->settings.m_sReporteNombre);
    email.recipients = report->settings.m_sEmails;
    // Both attachments are written from the report held then, which has to be this one still.
    if (choices.savedReport) {
        email.savedReport = DefaultSavedReportPath(file);
        if (report != m_document || !ArchivoGrabar(email.savedReport)) return;
    }
    if (choices.pdf) {
        email.pdf = g_platform.shell->TemporaryFolder() + file + L".pdf";
        if (report != m_document || !EXPORT_PDF(false, email.pdf)) return;
    }
    routine.Step(20, [&] {
        if (const auto failure = email.SendMsg().failure) throw *failure;
    });
}

void Paginor::ConfigureMail() {
    const auto alive = m_owner.KeepAlive();
    ShowMailSettings(Emails(), [&](const std::wstring& recipients) { SetEmails(recipients); });
}

}  // namespace velmora
