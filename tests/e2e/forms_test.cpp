// The forms toolkit, with real keys, under a loop that knows nothing of dialogs.
#include "common/auxilor.h"
#include "common/error.h"
#include "e2e/support/e2e_test.h"
#include "win32/forms/form.h"
#include "win32/module.h"
#include "win32/services/windows_platform.h"

namespace velmora::e2e {
namespace {

enum { kLabel = 1, kText, kCombo, kList, kFirst, kSecond, kOff, kCheck, kAccept, kCancel };

// The order here, not the ids, sets the tab order and ties a label to the control after it: Alt+N
// on the label goes to the combo box.
constexpr velmora::Control kControls[] = {
    {kText, Kind::TextBox, L"", {120, 120, 2400, 315}},
    {kLabel, Kind::Label, L"&Nombre", {120, 570, 800, 255}},
    {kCombo, Kind::ComboBox, L"", {960, 540, 1560, 315}},
    {kList, Kind::DropDownList, L"", {120, 960, 2400, 315}},
    {kFirst, Kind::Option, L"Uno", {120, 1380, 900, 255}},
    {kSecond, Kind::Option, L"Dos", {1200, 1380, 900, 255}},
    {kOff, Kind::TextBox, L"", {120, 1740, 900, 315}, kDisabled},
    {kCheck, Kind::CheckBox, L"&Marca", {1200, 1740, 900, 315}},
    {kAccept, Kind::Button, L"&Aceptar", {120, 2200, 1095, 315}},
    {kCancel, Kind::Button, L"Cancelar", {1400, 2200, 1095, 315}, kCancelButton},
};

struct Sample : Form {
    Sample() : Form({"Muestra", L"Muestra", 2700, 2640}, kControls) {
        const std::wstring items[] = {L"uno", L"dos"};
        SetItems(kCombo, items);
        SetItems(kList, items);
        // The checked option is where Tab enters the pair, so the tests expect kSecond and never
        // kFirst while tabbing. Checking it from code must not count as a click.
        SetChecked(kSecond, true);
    }

    void OnClick(int id) override {
        clicks.push_back(id);
        // The action may delete this form, and onClick with it, so a local copy is run and no
        // member is touched afterwards.
        if (const auto action = onClick) action();
    }
    void OnKeyPress(int, int& key) override { KeyPress(key); }
    void OnGotFocus(int id) override { focused.push_back(id); }

    std::vector<int> clicks, focused;
    std::function<void()> onClick;
};

class Forms : public WindowsTest {
protected:
    Forms() { InstallWindowsPlatform(); }
};

TEST_F(Forms, TabAndEnterWalkTheTabOrder) {
    for (const WORD key : {VK_TAB, VK_RETURN}) {
        Sample form;
        form.ShowModeless();
        Activate(form.Window());
        for (int i = 0; i < 5; ++i) Press(key);
        Press(VK_TAB, VK_SHIFT);
        // Seven is the first focus, five steps forward and one back. The disabled box is passed
        // over, and Enter moves onto the button without clicking it.
        WaitUntil("the focus", [&] { return form.focused.size() >= 7; });
        EXPECT_THAT(form.focused, ElementsAre(kText, kCombo, kList, kSecond, kCheck, kAccept, kCheck));
        EXPECT_THAT(form.clicks, ElementsAre());
    }
}

TEST_F(Forms, MnemonicsArrowsAndButtonsNeedNoDialogLoop) {
    Sample form;
    form.ShowModeless();
    Activate(form.Window());
    Press('N', VK_MENU);
    Press(VK_DOWN);
    EXPECT_EQ(form.Text(kCombo), L"uno");
    Type(L"año");
    EXPECT_EQ(form.Text(kCombo), L"año");
    // Typed text is no longer an item of the list, so nothing is selected, and typing adds no
    // click to the one from the Down key.
    EXPECT_EQ(form.Selection(kCombo), -1);

    // Esc closes an open list and nothing else.
    Press(VK_F4);
    Press(VK_ESCAPE);
    EXPECT_EQ(form.focused.back(), kCombo);

    form.Focus(kSecond);
    Press(VK_LEFT);
    EXPECT_TRUE(form.Checked(kFirst) && !form.Checked(kSecond));
    // A plain letter works as a mnemonic here because the focused option takes no text.
    Press('M');
    EXPECT_TRUE(form.Checked(kCheck));
    Press('A', VK_MENU);
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_THAT(form.clicks, ElementsAre(kCombo, kFirst, kCheck, kAccept, kAccept, kCancel));
    Screenshot("form.png");
}

TEST_F(Forms, AModalFormGivesTheThreadBackHoweverItEnds) {
    Sample behind;
    behind.ShowModeless();
    std::unique_ptr<Sample> form;
    // The third ending deletes the form while ShowModal is still running on it, so the checks
    // after that call use only the form behind.
    const std::function<void()> kEndings[] = {
        [&] { form->Hide(); },       [&] { form->Unload(); },
        [&] { form.reset(); },       [&] { DestroyWindow(form->Window()); },
        [&] { PostQuitMessage(3); },
    };
    for (const auto& ending : kEndings) {
        form = std::make_unique<Sample>();
        form->onClick = [&] {
            EXPECT_FALSE(IsWindowEnabled(behind.Window()));
            ending();
        };
        // Posted before the modal loop starts, the key waits in the queue until that loop takes
        // it. Esc then clicks the cancel button, which runs the ending.
        PostMessageW(form->Item(kText), WM_KEYDOWN, VK_ESCAPE, 0);
        form->ShowModal();
        EXPECT_TRUE(IsWindowEnabled(behind.Window()));
        EXPECT_EQ(GetActiveWindow(), behind.Window());
    }
    MSG message{};
    // The modal loop has to pass the quit message on with its code, or the outer loop would never
    // end.
    EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 3u);
}

TEST_F(Forms, AHandlersErrorGoesToTheLoggerAndAWindowHoldsTheLibrary) {
    Sample form;
    form.onClick = [] { throw Error(ErrorCode::Overflow); };
    boxes.Expect(L"Muestra.WindowProc.10\r\nDesbordamiento", IDCANCEL);
    SendMessageW(form.Window(), WM_COMMAND, kAccept, 0);
    EXPECT_TRUE(ModuleLock::AnyHeld());
    form.Unload();
    // The form object still exists here, so the hold on the library must end with the window and
    // not with the object.
    EXPECT_FALSE(ModuleLock::AnyHeld());
}

}  // namespace
}  // namespace velmora::e2e
