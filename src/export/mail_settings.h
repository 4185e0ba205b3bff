// The user's choice of attachments and default recipients: how it is stored, and what its dialog does.
#pragma once

#include <functional>
#include <string>

#include "platform/mail.h"

namespace velmora {

// What the e-mail command goes by. With nothing stored it attaches nothing, and blank recipients are given as
// empty. Throws when the stored choice lacks a field.
MailChoices StoredMailChoices();

// Shows frmConfig. `emails` are the control's recipients, and `setEmails` receives those that the user
// accepts.
void ShowMailSettings(const std::wstring& emails, const std::function<void(const std::wstring&)>& setEmails);

}  // namespace velmora
