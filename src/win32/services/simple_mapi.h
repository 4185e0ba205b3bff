// Mail through Simple MAPI, which Windows passes on to the user's default mail program.
#pragma once

#include "platform/mail.h"

namespace velmora {

class SimpleMapi : public Mail {
public:
    std::unique_ptr<MailSession> SignOn(const std::wstring& profile) override;
};

}  // namespace velmora
