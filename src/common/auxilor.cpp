/*
 * Gives the control and its windows messages, settings, file dialogs, file names and simulated
 * keys. Whatever touches the system goes through g_platform, which must be set up before a call,
 * while the text helpers work on their arguments alone. Calls that can fail run inside a Routine,
 * under the name that it is given.
 */
#include "common/auxilor.h"

#include <algorithm>
#include <array>
#include <functional>

#include "common/code_page.h"
#include "common/error.h"
#include "common/file.h"
#include "common/text.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

namespace velmora {
namespace {

constexpr size_t kLongestDialogPath = 254;
constexpr size_t kLongestFileName = 200;

constexpr uint8_t kTab = 9;
constexpr uint8_t kShift = 16;
constexpr uint32_t kExtendedKey = 1;
constexpr uint32_t kKeyUp = 2;

// Starts with every byte standing for itself and then overrides nine. The two lists are paired by
// position, so they must keep the same length and order: 0xE1 becomes 0xA0.
constexpr std::array<char, 256> kMsdosBytes = [] {
    constexpr std::string_view kWindows = "\xE1\xE9\xED\xF3\xFA\xFC\xDC\xF1\xD1";  // á é í ó ú ü Ü ñ Ñ
    constexpr std::string_view kMsdos = "\xA0\x82\xA1\xA2\xA3\x81\x9A\xA4\xA5";
    std::array<char, 256> table{};
    for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<char>(i);
    for (size_t i = 0; i < kWindows.size(); ++i) table[static_cast<unsigned char>(kWindows[i])] = kMsdos[i];
    return table;
}();

bool BelongsInFileName(char c) {
    constexpr std::string_view kAccented = "\xF1\xE1\xE9\xED\xF3\xFA";  // ñ á é í ó ú
    // Lowering first lets one list serve for both cases; the caller keeps the letter as it was.
    const char lower = LowerAnsi(c);
    return (lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'z') ||
           kAccented.find(lower) != std::string_view::npos;
}

}  // namespace

Answer MsgBox(const std::wstring& text, BoxStyle style, const std::wstring& title) {
    return g_platform.messages->Show(text, style, title);
}

std::wstring InfoGet(const std::wstring& key) {
    return Routine{kAuxilor, "InfoGet"}.Result([&] { return g_platform.settings->Read(key); });
}

void InfoPut(const std::wstring& key, const std::wstring& value) {
    Routine{kAuxilor, "InfoPut"}.Step(10, [&] { g_platform.settings->Write(key, value); });
}

bool OpenFile(std::wstring& path, const std::wstring& filter, bool /*opening*/) {
    return Routine{kAuxilor, "OpenFile"}.Result([&] {
        SaveDialog dialog{L"Grabar a:", filter, path.substr(0, kLongestDialogPath), GetPath(path)};
        // The Windows dialog expects zeros between the parts, so "Text|*.txt|" becomes "Text", a
        // zero, "*.txt" and a zero.
        std::ranges::replace(dialog.filter, L'|', L'\0');
        const auto chosen = g_platform.shell->AskForFile(dialog);
        // After a cancelled dialog the caller's path stays as it was.
        if (chosen) path = Trim(*chosen);
        return chosen.has_value();
    });
}

std::wstring GetPath(std::wstring_view path) {
    // Without a backslash rfind gives npos, and adding 1 wraps it to 0: the folder is empty, and
    // GetFileNom returns the whole text.
    return std::wstring(path.substr(0, path.rfind(L'\\') + 1));
}

std::wstring GetFileNom(std::wstring_view path) {
    return std::wstring(path.substr(path.rfind(L'\\') + 1));
}

std::wstring fFileName(std::string_view text) {
    std::string name(text);
    // Dots and backslashes become blanks too, so the result has neither folder nor extension.
    std::ranges::replace_if(name, std::not_fn(BelongsInFileName), ' ');
    name = ReplaceAll(ReplaceAll(name, "  ", " "), "  ", " ");
    // Trimmed after the cut, which may itself leave a blank at the end.
    return ToWide(Trim(std::string_view(name).substr(0, kLongestFileName)));
}

bool BorraArchivo(const std::wstring& path) {
    return Routine{kAuxilor, "BorraArchivo"}.Step(10, [&] {
        if (g_platform.shell->IsOrdinaryFile(path)) RemoveFile(path);
    });
}

std::string& Win2Msdos(std::string& text) {
    for (char& c : text) c = kMsdosBytes[static_cast<unsigned char>(c)];
    return text;
}

void KeyPress(int& key) {
    if (key != kEnterKey && key != kEscapeKey) return;
    key == kEnterKey ? SendKeyTab() : SendKeyShiftTab();
    key = 0;
}

void SendKeyTab() {
    g_platform.shell->SendKey(kTab, 0, 0);
    g_platform.shell->SendKey(kTab, 0, kKeyUp);
}

void SendKeyShiftTab() {
    // Shift must go down before Tab and up after it; otherwise Tab would move forwards, or Shift
    // would stay pressed.
    g_platform.shell->SendKey(kShift, kShift, kExtendedKey);
    g_platform.shell->SendKey(kTab, kTab, kExtendedKey);
    g_platform.shell->SendKey(kTab, kTab, kExtendedKey | kKeyUp);
    g_platform.shell->SendKey(kShift, kShift, kExtendedKey | kKeyUp);
}

}  // namespace velmora
