// The platform of the native tests: it records what the user would see and answers as the test says.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/locale.h"
#include "platform/message_queue.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "support/fake_automation.h"
#include "support/fake_export_progress.h"
#include "support/fake_mail.h"
#include "support/fake_preview.h"
#include "support/fake_print_windows.h"
#include "support/fake_printers.h"

namespace velmora {

struct FakeMessages : Messages {
    struct Box {
        std::wstring text;
        BoxStyle style;
        std::wstring title;
    };

    // With no answer left the user gives up: Cancel, No or OK.
    Answer Show(const std::wstring& text, BoxStyle style, const std::wstring& title) override;
    void Beep() override { ++beeps; }

    // The boxes since the last call. The logger's read "PrnNum 13": routine and error number.
    std::vector<std::wstring> Take();

    std::vector<Box> boxes;
    // Used from the front, one for each box, whatever the box's style; an answer is not checked
    // against the buttons shown.
    std::deque<Answer> answers;
    std::function<void()> whileOpen;
    int beeps = 0;
};

struct FakeQueue : MessageQueue {
    void Run() override;
    // Something is always due here, so both kinds of yield handle an action and add to runs.
    void RunIfDue() override { Run(); }

    // Each yield handles one of these.
    std::deque<std::function<void()>> waiting;
    // Goes up even when nothing is waiting, so it counts the yields and not the actions handled.
    int runs = 0;
};

struct FakeSettings : SettingsStore {
    // Looks before indexing, because operator[] would add the missing key and values would then
    // show settings that nobody wrote. A missing key reads the same as an empty value.
    std::wstring Read(const std::wstring& key) override { return values.contains(key) ? values[key] : L""; }
    void Write(const std::wstring& key, const std::wstring& value) override { values[key] = value; }

    std::map<std::wstring, std::wstring> values;
};

// Dates are written and read as "05/03/2006 14:30:00".
struct FakeLocale : Locale {
    NumberSymbols Symbols() override { return symbols; }
    std::wstring DateText(double date) override;
    std::optional<double> ReadDate(const std::wstring& text) override;

    void UseDecimalComma() { symbols = {",", ".", "3;0", "\x80", 2}; }

    NumberSymbols symbols;
};

// Time stands still until the test changes now, so repeated readings are equal.
struct FakeClock : Clock {
    double Now() override { return now; }

    double now = 38781 + 14.5 / 24;  // Sunday 5 March 2006, 14:30.
};

// Records what would be opened or typed and does neither. The folders are relative, so files
// written there land under the working directory of the test run. IsOrdinaryFile is the exception
// to the pretence: it looks at the real disk.
struct FakeShell : Shell {
    std::optional<std::wstring> AskForFile(const SaveDialog& dialog) override;
    void OpenDocument(const std::wstring& path) override { openedDocuments.push_back(path); }
    void SendKey(uint8_t key, uint8_t scanCode, uint32_t flags) override {
        keys.push_back({key, scanCode, flags});
    }
    std::wstring ControlFolder() override { return L"./"; }
    std::wstring TemporaryFolder() override { return L"temp/"; }
    // Only puts a prefix in front, so "a.txt" becomes "here/a.txt" and a path that is already full
    // gets it too.
    std::wstring FullPath(const std::wstring& path) override { return L"here/" + path; }
    bool IsOrdinaryFile(const std::wstring& path) override;

    std::optional<std::wstring> chosenFile;  // Nothing cancels the dialog.
    std::vector<SaveDialog> dialogs;
    std::vector<std::wstring> openedDocuments;
    // Each entry is the key, its scan code and its flags, in that order.
    std::vector<std::vector<uint32_t>> keys;
};

// Has a size but no image, which is enough for code that only lays pictures out.
struct FakePicture : Picture {
    FakePicture(int32_t width, int32_t height) : width(width), height(height) {}
    int32_t Width() const override { return width; }
    int32_t Height() const override { return height; }

    int32_t width, height;
};

struct FakePictures : Pictures {
    std::shared_ptr<Picture> FromFile(const std::wstring& path) override {
        ++loads;
        // An unknown path gives a null picture and leaves a null entry in files. It still counts
        // as a load.
        return files[path];
    }
    std::shared_ptr<Picture> FromContext(int32_t handle) override { return handles[handle]; }
    // Contexts and windows share one map, so the same number gives the same picture through either
    // call.
    std::shared_ptr<Picture> FromWindow(int32_t handle) override { return handles[handle]; }
    Resolution ScreenResolution() override { return {}; }

    void Add(const std::wstring& path, int32_t width, int32_t height) {
        // Adding a path again replaces its picture for later loads; whoever already holds the old
        // one keeps it.
        files[path] = std::make_shared<FakePicture>(width, height);
    }

    std::map<std::wstring, std::shared_ptr<Picture>> files;
    std::map<int32_t, std::shared_ptr<Picture>> handles;
    int loads = 0;
};

// Is g_platform while it lives.
struct FakePlatform {
    FakePlatform();
    // g_platform holds the addresses of this object's members. A copy's destructor would empty it
    // while the first object was still in use. Declaring this also rules out an implicit move.
    FakePlatform(const FakePlatform&) = delete;
    // The body runs before the members are destroyed, so g_platform never points at dead ones.
    // Whatever the members release as they go, such as the controls of open previews, already
    // finds it empty. Two of these must not overlap: the later one takes over, and the first to go
    // empties it for both.
    ~FakePlatform() { g_platform = {}; }

    FakeMessages messages;
    FakeQueue queue;
    FakeSettings settings;
    FakeAutomation automation;
    FakeMail mail;
    FakeMailSettings mailSettings;
    FakePrinters printers;
    FakePrintWindows printWindows;
    FakeLocale locale;
    FakePreviewWindows previewWindows;
    FakeClock clock;
    FakeShell shell;
    FakeExportProgress exportProgress;
    FakePictures pictures;
};

}  // namespace velmora
