// The small Windows services by themselves.
#include "common/auxilor.h"
#include "common/dates.h"
#include "e2e/support/e2e_test.h"
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "platform/shell.h"
#include "win32/forms/form.h"
#include "win32/services/windows_platform.h"
#include "win32/services/windows_shell.h"

namespace velmora::e2e {
namespace {

class Services : public WindowsTest {
protected:
    // WindowsTest has by now deleted the stored settings and moved to the test's own folder, so
    // the services start with no setting.
    Services() { InstallWindowsPlatform(); }
};

struct PlainWindow : Form {
    PlainWindow() : Form({"Prueba", L"Ventana", 3000, 1500}, {}) { ShowModeless(); }
};

TEST_F(Services, SettingsLiveInTheUsersRegistry) {
    EXPECT_EQ(InfoGet(L"LPI"), L"");
    InfoPut(L"LPI", L" Ω ");
    EXPECT_EQ(Setting(L"LPI"), L" Ω ");
    // The other direction: written straight to the registry and read through the service. The 3000
    // letters show that a long value is not cut.
    PutSetting(L"MAIL_DESTIN", std::wstring(3000, L'ñ'));
    EXPECT_EQ(InfoGet(L"MAIL_DESTIN"), std::wstring(3000, L'ñ'));
}

TEST_F(Services, NumbersAndDatesFollowAnyLocale) {
    const NumberSymbols symbols = g_platform.locale->Symbols();
    EXPECT_EQ(symbols.decimal + symbols.thousands + symbols.currency, DecimalComma() ? ",.\x80" : ".,$");
    // 38781 is 5 March 2006, counted in days from 30 December 1899, and .5 is noon. Taking the
    // month first would give 3 May, 38840.
    EXPECT_EQ(g_platform.locale->ReadDate(L"05/03/2006 12:00"), 38781.5);
    EXPECT_EQ(g_platform.locale->ReadDate(g_platform.locale->DateText(38781.25)), 38781.25);
    EXPECT_EQ(g_platform.locale->ReadDate(L"ayer"), std::nullopt);

    const auto systemNow = [] {
        SYSTEMTIME now;
        GetLocalTime(&now);
        DATE date = 0;
        SystemTimeToVariantTime(&now, &date);
        return date;
    };
    constexpr double kSecond = 1.0 / 86400;
    const double before = systemNow(), now = NowToTheSecond();
    // The clock is read on both sides of the call, with a second of slack each way for the dropped
    // fraction.
    EXPECT_GE(now, before - kSecond);
    EXPECT_LE(now, systemNow() + kSecond);
}

TEST_F(Services, TheQueueLeavesAQuitToTheHost) {
    PlainWindow window;
    // Windows hands out a quit only when no posted message is left, so the close comes first
    // though it was posted later. Both runs must end without using up the quit or its code.
    PostQuitMessage(7);
    PostMessageW(window.Window(), WM_CLOSE, 0, 0);
    g_platform.queue->Run();
    g_platform.queue->Run();
    EXPECT_EQ(window.Window(), nullptr);
    MSG message{};
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);

    PlainWindow second;
    PostMessageW(second.Window(), WM_CLOSE, 0, 0);
    while (second.Window()) g_platform.queue->RunIfDue();
}

TEST_F(Services, ABoxIsModalToAllOfTheThreadsWindows) {
    const PlainWindow first, second;
    const auto enabled = [&] { return IsWindowEnabled(first.Window()) + IsWindowEnabled(second.Window()); };
    // The two enabled states are added up: 0 means that both windows are blocked while the box is
    // open, 2 that both are free again.
    boxes.Expect(L"¿Seguir?", IDYES, [&] { EXPECT_EQ(enabled(), 0); });
    EXPECT_EQ(MsgBox(L"¿Seguir?", BoxStyle::YesNoQuestion), Answer::Yes);
    EXPECT_EQ(enabled(), 2);
}

TEST_F(Services, TheSaveDialogGivesItsChoiceAndLeavesTheCurrentFolder) {
    PlainWindow preview, other;
    MarkAsFileDialogOwner(preview.Window());
    std::filesystem::create_directory("otra");
    const auto current = std::filesystem::current_path();
    const std::wstring proposed = FullPath(L"otra\\Año Ω.csv");
    std::wstring path = proposed;
    const auto ask = [&](std::function<void(HWND)> act) {
        // OpenFile returns only after the dialog is answered, so the answer is arranged
        // beforehand.
        Meanwhile user([&] { act(WaitForWindow(L"Grabar a:")); });
        return OpenFile(path, L"Texto (*.csv)|*.csv|");
    };

    EXPECT_TRUE(ask([&](HWND dialog) {
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), preview.Window());
        EXPECT_FALSE(IsWindowEnabled(other.Window()));
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    }));
    EXPECT_EQ(path, proposed);
    EXPECT_EQ(std::filesystem::current_path(), current);

    // The marked owner is gone now, and the dialog must still open. The empty name cancels it,
    // which must leave path as it was.
    preview.Unload();
    EXPECT_FALSE(ask([](HWND) { AnswerSaveDialog(L""); }));
    EXPECT_EQ(path, proposed);

    path = L"sin carpeta.csv";
    EXPECT_TRUE(ask([](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDOK, 0); }));
    EXPECT_EQ(GetFileNom(path), L"sin carpeta.csv");
}

TEST_F(Services, HiddenFilesAndFoldersAreNotDeleted) {
    WriteWholeFile("plain", "x");
    WriteWholeFile("hidden", "x");
    SetFileAttributesW(L"hidden", FILE_ATTRIBUTE_HIDDEN);
    std::filesystem::create_directory("folder");
    // All four calls report success, even for the missing name; only "plain" really goes.
    for (const std::wstring name : {L"plain", L"hidden", L"folder", L"missing"}) {
        EXPECT_TRUE(BorraArchivo(name));
        EXPECT_EQ(std::filesystem::exists(name), name == L"hidden" || name == L"folder");
    }
}

}  // namespace
}  // namespace velmora::e2e
