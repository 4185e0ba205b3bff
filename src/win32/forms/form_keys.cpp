// A form's keys. No host's loop calls IsDialogMessage for us, so each control hands its keys over here.
#include "common/code_page.h"
#include "win32/forms/form.h"

namespace velmora {
namespace {

bool IsHeld(int key) {
    return GetKeyState(key) < 0;
}

bool IsUsable(HWND control) {
    return IsWindowVisible(control) && IsWindowEnabled(control);
}

bool HasMnemonic(std::wstring_view caption, int key) {
    const size_t mark = caption.find(L'&');
    const auto letter = static_cast<wchar_t>(key);
    return mark != caption.npos && EqualIgnoringCase(caption.substr(mark + 1, 1), {&letter, 1});
}

// The loop has queued a key's character before the key itself is handled. Gives 0 when there is none.
WPARAM TakeCharacter(HWND window) {
    MSG character;
    if (!PeekMessageW(&character, window, WM_CHAR, WM_CHAR, PM_REMOVE)) return 0;
    if (character.message == WM_CHAR) return character.wParam;
    PostQuitMessage(static_cast<int>(character.wParam));
    return 0;
}

void Click(HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

}  // namespace

std::optional<LRESULT> Form::KeyMessage(const MSG& message) {
    int key = static_cast<int>(message.wParam);
    if (message.message == WM_SYSCHAR && Mnemonic(key)) return 0;
    if (message.message != WM_KEYDOWN && message.message != WM_CHAR) return std::nullopt;

    const HWND form = m_window;
    const HWND control = ControlAround(message.hwnd);
    const bool list = Is(control, Kind::ComboBox) || Is(control, Kind::DropDownList);
    if (list && SendMessageW(control, CB_GETDROPPEDSTATE, 0, 0) && key != VK_TAB) {
        if (message.message == WM_KEYDOWN && (key == VK_RETURN || key == VK_ESCAPE))
            TakeCharacter(message.hwnd);
        return std::nullopt;
    }
    // A combo box's edit box passes some keys on to the combo box, and they have been here already.
    if (message.hwnd == control && Is(control, Kind::ComboBox) && ControlAround(GetFocus()) == control)
        return std::nullopt;

    const int id = control == form ? 0 : GetDlgCtrlID(control);
    if (message.message == WM_CHAR) {
        if (key != VK_TAB) OnKeyPress(id, key);
        if (key == 0 || !Of(form) || Character(control, key)) return 0;
        return std::nullopt;
    }

    // Enter and Esc open dialogs, whose loop would deliver their character before the key is done with.
    const bool command = key == VK_RETURN || key == VK_ESCAPE;
    const WPARAM character = command ? TakeCharacter(message.hwnd) : 0;
    OnKeyDown(id, key);
    if (key == 0 || !Of(form) || Navigate(control, key)) {
        if (!command) TakeCharacter(message.hwnd);
        return 0;
    }
    if (character) SendMessageW(message.hwnd, WM_CHAR, character, message.lParam);
    return std::nullopt;
}

bool Form::Navigate(HWND control, int key) {
    const HWND from = control == m_window ? nullptr : control;
    switch (key) {
        case VK_TAB: TabTo(GetNextDlgTabItem(m_window, from, IsHeld(VK_SHIFT))); return true;
        case VK_ESCAPE: return ClickButton(kCancelButton);
        case VK_RETURN:
            if (!Is(control, Kind::Button)) return ClickButton(kDefaultButton);
            Click(control);
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: break;
        default: return false;
    }

    const bool back = key == VK_LEFT || key == VK_UP;
    if (Is(control, Kind::Option)) {
        const HWND next = GetNextDlgGroupItem(m_window, control, back);
        SetChecked(GetDlgCtrlID(next), true);
        SetFocus(next);
        Click(next);
        return true;
    }
    if (!Is(control, Kind::Button) && !Is(control, Kind::CheckBox)) return false;
    TabTo(GetNextDlgTabItem(m_window, control, back));
    return true;
}

// True when the control is not to see the character.
bool Form::Character(HWND control, int key) {
    // A text box would only beep at these.
    if (key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) return true;
    const bool takesNoText =
        Is(control, Kind::Button) || Is(control, Kind::CheckBox) || Is(control, Kind::Option);
    return takesNoText && Mnemonic(key);
}

bool Form::Mnemonic(int key) {
    for (const auto& [window, control] : m_children) {
        if (!control.text || !HasMnemonic(control.text, key) || !IsUsable(window)) continue;
        if (control.kind == Kind::Label || control.kind == Kind::Frame) {
            TabTo(GetNextDlgTabItem(m_window, window, FALSE));
            return true;
        }
        if (control.kind != Kind::Button)
            SetChecked(control.id, control.kind == Kind::Option || !Checked(control.id));
        const HWND button = window;
        SetFocus(button);
        // Posted, so that it comes after the events of the focus.
        PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
        return true;
    }
    return false;
}

bool Form::ClickButton(ControlFlag role) {
    for (const Child& child : m_children) {
        if (!(child.control.flags & role) || !IsUsable(child.window)) continue;
        Click(child.window);
        return true;
    }
    return false;
}

void Form::TabTo(HWND control) {
    if (!control) return;
    if (Is(control, Kind::TextBox)) SendMessageW(control, EM_SETSEL, 0, -1);
    SetFocus(control);
}

}  // namespace velmora
