// The user's mail program, and the dialog in which the user says what to send with it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct MailMessage {
    struct Attachment {
        std::wstring path;
        std::wstring name;
    };

    std::vector<std::wstring> recipients;
    std::wstring subject;
    std::wstring text;
    std::vector<Attachment> attachments;  // Each one's position in the text is its index.
};

// Failures are thrown as Error. The mail program's windows run the message queue.
class MailSession {
public:
    virtual ~MailSession() = default;

    // Returns when the mail program has done with the message: false when the user closed it unsent.
    virtual bool Send(const MailMessage& message, bool show) = 0;
    virtual void SignOff() = 0;
};

class Mail {
public:
    virtual ~Mail() = default;

    // Null when the user, asked for a profile or a password, gave up.
    virtual std::unique_ptr<MailSession> SignOn(const std::wstring& profile) = 0;
};

struct MailChoices {
    bool savedReport = false;
    bool pdf = false;
    std::wstring recipients;

    bool operator==(const MailChoices&) const = default;
};

class MailSettingsDialog {
public:
    // Called on "Aceptar". The dialog closes when it gives true.
    using Accept = std::function<bool(const MailChoices&)>;

    virtual ~MailSettingsDialog() = default;

    // Modal.
    virtual void Show(const MailChoices& shown, const Accept& accept) = 0;
};

}  // namespace velmora
