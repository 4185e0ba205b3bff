// A mail program behind mapi32.dll. It writes each call to "mail.log" and copies each attachment to
// "received <name>", both in the current folder, and then moves that folder, as real ones do. The environment
// variables LOGON_RESULT and SEND_RESULT say how it answers.
#include <windows.h>
//
#include <mapi.h>

#include <fstream>
#include <span>
#include <string>

namespace {

constexpr LHANDLE kSession = 77;

std::ofstream Log() {
    return std::ofstream("mail.log", std::ios::app | std::ios::binary);
}

ULONG Answer(const char* variable) {
    SetCurrentDirectoryA("C:\\windows");
    char number[8] = "0";
    GetEnvironmentVariableA(variable, number, sizeof number);
    return std::stoul(number);
}

}  // namespace

extern "C" {

__declspec(dllexport) ULONG WINAPI
    MAPILogon(ULONG_PTR, LPSTR profile, LPSTR, FLAGS, ULONG, LPLHANDLE session) {
    Log() << "logon " << profile << "\n";
    *session = kSession;
    return Answer("LOGON_RESULT");
}

__declspec(dllexport) ULONG WINAPI
    MAPISendMail(LHANDLE session, ULONG_PTR, lpMapiMessage message, FLAGS flags, ULONG) {
    if (session != kSession) return MAPI_E_INVALID_SESSION;
    std::ofstream log = Log();
    log << (flags & MAPI_DIALOG ? "show " : "send ") << message->lpszSubject << "\n"
        << message->lpszNoteText << "\n";
    for (const MapiRecipDesc& to : std::span(message->lpRecips, message->nRecipCount)) {
        if (to.ulRecipClass != MAPI_TO) return MAPI_E_BAD_RECIPTYPE;
        log << "to " << to.lpszName << " <" << (to.lpszAddress ? to.lpszAddress : "") << ">\n";
    }
    for (const MapiFileDesc& file : std::span(message->lpFiles, message->nFileCount)) {
        const std::string copy = std::string("received ") + file.lpszFileName;
        const bool fullPath = file.lpszPathName[1] == ':';
        if (!fullPath || !CopyFileA(file.lpszPathName, copy.c_str(), FALSE))
            return MAPI_E_ATTACHMENT_NOT_FOUND;
        log << "file " << file.nPosition << " " << file.lpszFileName << "\n";
    }
    return Answer("SEND_RESULT");
}

__declspec(dllexport) ULONG WINAPI MAPILogoff(LHANDLE session, ULONG_PTR, FLAGS, ULONG) {
    if (session != kSession) return MAPI_E_INVALID_SESSION;
    Log() << "logoff\n";
    return SUCCESS_SUCCESS;
}
}
