#include "win32/services/windows_shell.h"

#include <commdlg.h>
#include <shellapi.h>

#include "common/auxilor.h"
#include "win32/modal_scope.h"
#include "win32/module.h"
#include "win32/text_from.h"

namespace velmora {
namespace {

constexpr const wchar_t* kOwnerMark = L"VelmoraFileDialogOwner";
constexpr DWORD kNameBufferSize = 255;

HWND FileDialogOwner() {
    for (const HWND window : ThreadWindows()) {
        if (GetPropW(window, kOwnerMark)) return window;
    }
    return GetActiveWindow();
}

// Not padded with blanks: the dialog would take them as part of the name, which then outgrows its limit.
std::wstring NameBuffer(const std::wstring& path) {
    // The dialog refuses to open on a path that ends at its folder.
    std::wstring name = path.ends_with(L'\\') ? L"" : path.substr(0, kNameBufferSize - 1);
    name.resize(kNameBufferSize, L'\0');
    return name;
}

}  // namespace

void MarkAsFileDialogOwner(HWND window) {
    SetPropW(window, kOwnerMark, window);
}

std::optional<std::wstring> WindowsShell::AskForFile(const SaveDialog& dialog) {
    std::wstring file = NameBuffer(dialog.file);
    std::wstring fileTitle = NameBuffer({});
    const std::wstring filter = dialog.filter + L'\0';

    OPENFILENAMEW record{};
    record.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
    record.hwndOwner = FileDialogOwner();
    record.hInstance = ModuleInstance();
    record.lpstrFilter = filter.c_str();
    record.lpstrFile = file.data();
    record.nMaxFile = kNameBufferSize;
    record.lpstrFileTitle = fileTitle.data();
    record.nMaxFileTitle = kNameBufferSize;
    record.lpstrInitialDir = dialog.folder.c_str();
    record.lpstrTitle = dialog.title.c_str();
    // The host's relative paths, its logo's for one, must go on meaning the same files.
    record.Flags = OFN_NOCHANGEDIR;

    const HWND active = GetActiveWindow();
    ModalScope modal(record.hwndOwner);
    const bool chosen = GetSaveFileNameW(&record);
    modal.End();
    // A hidden owner cannot take the activation back.
    if (active && IsWindowVisible(active)) SetActiveWindow(active);
    if (!chosen) return std::nullopt;
    return file.c_str();
}

// When no program can open the file, the shell itself tells the user.
void WindowsShell::OpenDocument(const std::wstring& path) {
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.lpFile = path.c_str();
    request.nShow = SW_SHOWMAXIMIZED;
    ShellExecuteExW(&request);
}

void WindowsShell::SendKey(uint8_t virtualKey, uint8_t scanCode, uint32_t flags) {
    keybd_event(virtualKey, scanCode, flags, 0);
}

std::wstring WindowsShell::ControlFolder() {
    return GetPath(ModulePath());
}

std::wstring WindowsShell::TemporaryFolder() {
    std::wstring folder =
        TextFrom([](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(L"TEMP", buffer, size); });
    if (folder.empty()) folder = L"c:";
    return folder.ends_with(L'\\') ? folder : folder + L'\\';
}

std::wstring WindowsShell::FullPath(const std::wstring& path) {
    return TextFrom(
        [&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(path.c_str(), size, buffer, nullptr); });
}

bool WindowsShell::IsOrdinaryFile(const std::wstring& path) {
    // The answer for a missing file has every bit set.
    return !(GetFileAttributesW(path.c_str()) &
             (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
}

}  // namespace velmora
