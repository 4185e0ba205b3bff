/*
 * Keeps the e-mail choices as two settings, the attachment flags and the recipients, and runs the
 * dialog on them. With no flags stored the dialog shows both attachments ticked, whereas
 * StoredMailChoices gives neither. On acceptance the choices are checked, then stored, and only
 * then do the recipients go to `setEmails`.
 */
#include "export/mail_settings.h"

#include "common/auxilor.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace velmora {
namespace {

constexpr const char* kModule = "frmConfig";
constexpr const wchar_t* kAttachmentsKey = L"MAIL_CONFIG";
constexpr const wchar_t* kRecipientsKey = L"MAIL_DESTIN";

// Empty for a setting that holds blanks only.
std::wstring Stored(const wchar_t* key) {
    const std::wstring value = InfoGet(key);
    return Trim(value).empty() ? L"" : value;
}

// Fields are separated by bars: from "1|0" index 0 gives 1 and index 1 gives 0. `at` throws when
// the field is missing.
double Field(std::wstring_view attachments, size_t index) {
    return Val(Split(attachments, L"|").at(index));
}

bool Ticked(double value) {
    constexpr int16_t kGreyed = 2;
    const int16_t state = ToInteger(value);
    // State 2 is accepted but counts as not ticked; a number outside 0 to 2 is an error.
    if (state < 0 || state > kGreyed) throw Error(ErrorCode::InvalidPropertyValue);
    return state == 1;
}

MailChoices Form_Load(const std::wstring& emails) {
    MailChoices shown;
    Routine{kModule, "Form_Load"}.Step(10, [&] {
        const std::wstring attachments = Stored(kAttachmentsKey);
        shown.savedReport = attachments.empty() || Ticked(Field(attachments, 0));
        shown.pdf = attachments.empty() || Ticked(Field(attachments, 1));
        const std::wstring recipients = Stored(kRecipientsKey);
        // The control's own recipients are shown only while no default is stored.
        shown.recipients = recipients.empty() ? emails : recipients;
    });
    return shown;
}

bool Command1_Click(const MailChoices& chosen) {
    if (!chosen.savedReport && !chosen.pdf) {
        MsgBox(L"Debe indicar por lo menos un tipo de archivo para ser adjuntado en el correo.",
               BoxStyle::Exclamation, L"Vel-Mora Printer");
        return false;
    }
    // Not through InfoPut, which would not say that it failed: the dialog then has to stay open.
    return Routine{kModule, "Command1_Click"}.Step(10, [&] {
        // to_wstring turns the flags into 1 or 0, so a PDF without the saved report is stored as
        // "0|1".
        g_platform.settings->Write(kAttachmentsKey,
                                   std::to_wstring(chosen.savedReport) + L"|" + std::to_wstring(chosen.pdf));
        g_platform.settings->Write(kRecipientsKey, chosen.recipients);
    });
}

}  // namespace

MailChoices StoredMailChoices() {
    const std::wstring attachments = Stored(kAttachmentsKey);
    // Only a 1 counts as chosen; other numbers are no error here, unlike in Ticked.
    const auto chosen = [&](size_t index) { return !attachments.empty() && Field(attachments, index) == 1; };
    return {chosen(0), chosen(1), Stored(kRecipientsKey)};
}

void ShowMailSettings(const std::wstring& emails, const std::function<void(const std::wstring&)>& setEmails) {
    g_platform.mailSettings->Show(Form_Load(emails), [&](const MailChoices& chosen) {
        if (!Command1_Click(chosen)) return false;
        setEmails(chosen.recipients);
        return true;
    });
}

}  // namespace velmora
