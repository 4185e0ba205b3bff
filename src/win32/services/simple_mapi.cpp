/*
 * Signs on to the mail program, sends messages and signs off through functions looked up by name
 * in mapi32.dll. SimpleMapi::SignOn hands out a session only after a successful logon, and Send
 * and SignOff then use the handle stored in it. Each call into the library runs inside a MailCall,
 * and its result passes through Accepted, which tells success from a cancelled dialog and throws
 * for the rest. Texts are converted to the ANSI code page before they are handed over.
 */
#include "win32/services/simple_mapi.h"

#include <deque>

#include "common/error.h"
#include "platform/platform.h"
#include "platform/shell.h"
#include "win32/modal_scope.h"
#include "win32/text_from.h"
//
#include <mapi.h>

namespace velmora {
namespace {

// Hosts know the mail errors by these numbers: the base plus the mail program's result.
constexpr int32_t kMailErrorBase = 32000;

const wchar_t* Describe(ULONG result) {
    switch (result) {
        case MAPI_E_LOGON_FAILURE: return L"No se pudo iniciar la sesión de correo";
        case MAPI_E_ATTACHMENT_NOT_FOUND:
        case MAPI_E_ATTACHMENT_OPEN_FAILURE: return L"No se pudo abrir un archivo adjunto";
        case MAPI_E_UNKNOWN_RECIPIENT:
        case MAPI_E_AMBIGUOUS_RECIPIENT:
        case MAPI_E_INVALID_RECIPS: return L"Destinatario desconocido o no válido";
        case MAPI_E_NOT_SUPPORTED: return L"No hay un programa de correo que admita esta operación";
        default: return L"Error del programa de correo";
    }
}

// The number is the base plus the result, so a logon failure, which is 3, reaches the host as
// 32003.
[[noreturn]] void Fail(ULONG result) {
    throw Error(kMailErrorBase + static_cast<int32_t>(result), L"VelmoraPrinter", Describe(result));
}

// A user who cancels is not an error: that gives false, and any other result but success throws.
bool Accepted(ULONG result) {
    if (result != SUCCESS_SUCCESS && result != MAPI_USER_ABORT) Fail(result);
    return result == SUCCESS_SUCCESS;
}

// Simple MAPI takes its texts in the machine's own code page.
std::string Narrow(const std::wstring& text) {
    // Without best-fit, a character missing from the code page becomes '?' and not a lookalike,
    // which NarrowPath relies on. UTF-8 accepts no such flag and would make the conversion fail.
    const DWORD flags = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const auto convert = [&](char* buffer, size_t size) {
        return static_cast<size_t>(WideCharToMultiByte(CP_ACP, flags, text.data(),
                                                       static_cast<int>(text.size()), buffer,
                                                       static_cast<int>(size), nullptr, nullptr));
    };
    // The first conversion only measures, and the second fills the buffer.
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), narrow.size());
    return narrow;
}

// In full, and by its short name when the code page cannot spell the long one.
std::string NarrowPath(const std::wstring& given) {
    const std::wstring path = g_platform.shell->FullPath(given);
    const std::string narrow = Narrow(path);
    // A file name cannot contain '?', so one in the result means that a character was lost.
    if (narrow.find('?') == std::string::npos) return narrow;
    return Narrow(
        TextFrom([&](wchar_t* buffer, DWORD size) { return GetShortPathNameW(path.c_str(), buffer, size); }));
}

// Anything else is a name, for the mail program to look up.
bool IsInternetAddress(const std::wstring& recipient) {
    // Excluding ':' also keeps a recipient that already carries a prefix such as SMTP: from
    // getting a second one.
    return recipient.find(L'@') != recipient.npos && recipient.find_first_of(L" <:") == recipient.npos;
}

// Around each call: the mail program's windows are modal, and mail programs change the current folder.
class MailCall : Pinned {
public:
    ~MailCall() { SetCurrentDirectoryW(m_folder.c_str()); }

    ULONG_PTR Owner() const { return reinterpret_cast<ULONG_PTR>(m_owner); }

private:
    // Recorded before the call as a full path, so that the destructor can return to it wherever
    // the mail program has gone.
    std::wstring m_folder = g_platform.shell->FullPath(L".");
    HWND m_owner = GetActiveWindow();
    ModalScope m_modal{m_owner};
};

class MapiSession : public MailSession {
public:
    MapiSession() {
        const std::wstring folder = TextFrom(GetSystemDirectoryW);
        // A failed load is not reported here; Entry turns it into the "not supported" error on the
        // first call.
        m_library.Reset(LoadLibraryW((folder + L"\\mapi32.dll").c_str()));
    }

    bool SignOn(const std::wstring& profile) {
        const MailCall call;
        return Accepted(Entry<LPMAPILOGON>("MAPILogon")(call.Owner(), Narrow(profile).data(), nullptr,
                                                        MAPI_LOGON_UI, 0, &m_session));
    }

    // Gives false when the user cancels. With show, the mail program opens its own window for the
    // message first.
    bool Send(const MailMessage& message, bool show) override;

    void SignOff() override {
        const MailCall call;
        Accepted(Entry<LPMAPILOGOFF>("MAPILogoff")(m_session, call.Owner(), 0, 0));
    }

private:
    template <typename Function>
    Function Entry(const char* name) const {
        const FARPROC entry = m_library ? GetProcAddress(m_library.Get(), name) : nullptr;
        if (!entry) Fail(MAPI_E_NOT_SUPPORTED);
        // The detour through void* avoids a direct cast between unrelated function types.
        return reinterpret_cast<Function>(reinterpret_cast<void*>(entry));
    }

    UniqueLibrary m_library;
    LHANDLE m_session = 0;
};

bool MapiSession::Send(const MailMessage& message, bool show) {
    // The MAPI records hold bare pointers into these strings. A deque does not move its elements
    // as it grows, whereas a vector would move short strings along with their characters.
    std::deque<std::string> texts;
    const auto held = [&](std::string text) { return texts.emplace_back(std::move(text)).data(); };

    std::vector<MapiRecipDesc> recipients;
    for (const std::wstring& name : message.recipients) {
        MapiRecipDesc& recipient = recipients.emplace_back();
        recipient.ulRecipClass = MAPI_TO;
        recipient.lpszName = held(Narrow(name));
        // A plain name gets no address, which leaves it to the mail program to resolve.
        if (IsInternetAddress(name)) recipient.lpszAddress = held("SMTP:" + Narrow(name));
    }
    std::vector<MapiFileDesc> files;
    for (const MailMessage::Attachment& attachment : message.attachments) {
        MapiFileDesc& file = files.emplace_back();
        file.nPosition = static_cast<ULONG>(files.size() - 1);
        file.lpszPathName = held(NarrowPath(attachment.path));
        file.lpszFileName = held(Narrow(attachment.name));
    }

    MapiMessage record{};
    record.lpszSubject = held(Narrow(message.subject));
    record.lpszNoteText = held(Narrow(message.text));
    record.nRecipCount = static_cast<ULONG>(recipients.size());
    // The arrays are taken only now that they are complete, because growing a vector can move its
    // elements.
    record.lpRecips = recipients.data();
    record.nFileCount = static_cast<ULONG>(files.size());
    record.lpFiles = files.data();
    // Made after the attachment paths are resolved, and destroyed after the call returns, also
    // when Accepted throws.
    const MailCall call;
    return Accepted(
        Entry<LPMAPISENDMAIL>("MAPISendMail")(m_session, call.Owner(), &record, show ? MAPI_DIALOG : 0, 0));
}

}  // namespace

std::unique_ptr<MailSession> SimpleMapi::SignOn(const std::wstring& profile) {
    auto session = std::make_unique<MapiSession>();
    // Null means that the user cancelled the logon; other failures arrive as an Error.
    return session->SignOn(profile) ? std::move(session) : nullptr;
}

}  // namespace velmora
