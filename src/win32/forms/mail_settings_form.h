// frmConfig: the dialog of the mail settings.
#pragma once

#include "platform/mail.h"

namespace velmora {

class WindowsMailSettings : public MailSettingsDialog {
public:
    void Show(const MailChoices& shown, const Accept& accept) override;
};

}  // namespace velmora
