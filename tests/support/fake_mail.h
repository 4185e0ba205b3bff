// The mail program and the mail-settings dialog of the native tests.
#pragma once

#include <functional>
#include <optional>

#include "common/error.h"
#include "platform/mail.h"

namespace velmora {

struct FakeMail : Mail {
    struct Session : MailSession {
        explicit Session(FakeMail& mail) : mail(mail) {}

        bool Send(const MailMessage& message, bool show) override {
            mail.Call(show ? "show" : "send");
            mail.messages.push_back(message);
            return mail.userSends;
        }
        void SignOff() override { mail.Call("off"); }

        FakeMail& mail;
    };

    std::unique_ptr<MailSession> SignOn(const std::wstring&) override {
        Call("on");
        return std::make_unique<Session>(*this);
    }

    void Call(const std::string& name) {
        calls += (calls.empty() ? "" : " ") + name;
        if (failing.find(name) != std::string::npos) throw Error(32002, L"Correo", L"Fallo");
    }

    std::string calls;    // "on show off"
    std::string failing;  // The calls that fail, by the same names.
    bool userSends = true;
    std::vector<MailMessage> messages;
};

struct FakeMailSettings : MailSettingsDialog {
    void Show(const MailChoices& choices, const Accept& accept) override {
        shown = choices;
        closedByAccept = entered && accept(*entered);
    }

    MailChoices shown;
    std::optional<MailChoices> entered;  // Nothing cancels the dialog.
    bool closedByAccept = false;
};

}  // namespace velmora
