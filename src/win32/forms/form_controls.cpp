// A form's controls: how they are made, read and written.
#include <algorithm>

#include "common/error.h"
#include "win32/forms/form.h"
#include "win32/forms/window_class.h"
#include "win32/module.h"
//
#include <commctrl.h>

namespace velmora {
namespace {

constexpr int kFontTwips = 165;
constexpr int kLargeFontTwips = 195;
constexpr int kOpenListTwips = 2400;

struct KindOfWindow {
    Kind kind;
    const wchar_t* windowClass;  // Null for the forms' own.
    DWORD style;
    DWORD extendedStyle = 0;
};

constexpr KindOfWindow kKinds[] = {
    {Kind::Label, WC_STATICW, SS_LEFT},
    {Kind::Frame, WC_BUTTONW, BS_GROUPBOX},
    {Kind::TextBox, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
    {Kind::Button, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON},
    {Kind::CheckBox, WC_BUTTONW, WS_TABSTOP | BS_AUTOCHECKBOX},
    {Kind::Option, WC_BUTTONW, WS_TABSTOP | BS_AUTORADIOBUTTON},
    {Kind::ComboBox, WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL},
    {Kind::DropDownList, WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {Kind::ProgressBar, PROGRESS_CLASSW, PBS_SMOOTH},
    {Kind::ScrollBar, WC_SCROLLBARW, SBS_HORZ},
    {Kind::Canvas, nullptr, WS_TABSTOP},
};

DWORD StyleOf(const Control& control, DWORD styleOfKind) {
    static_assert(SS_CENTER == ES_CENTER);
    DWORD style = WS_CHILD | styleOfKind | control.style;
    if (!(control.flags & kHidden)) style |= WS_VISIBLE;
    if (control.flags & kDisabled) style |= WS_DISABLED;
    if (control.flags & kCentred) style |= SS_CENTER;
    if (control.flags & kDefaultButton) style |= BS_DEFPUSHBUTTON;
    if (control.flags & kNoTabStop) style &= ~WS_TABSTOP;
    return style;
}

}  // namespace

void Form::Add(const Control& control) {
    const KindOfWindow& kind = *std::ranges::find(kKinds, control.kind, &KindOfWindow::kind);
    const bool followsOption = !m_children.empty() && m_children.back().control.kind == Kind::Option;
    const DWORD group = control.kind == Kind::Option && followsOption ? 0 : WS_GROUP;
    // The height given to a combo box is that of its open list.
    const bool list = control.kind == Kind::ComboBox || control.kind == Kind::DropDownList;
    const TwipsBox& box = control.box;

    const HWND window =
        CreateWindowExW(kind.extendedStyle, kind.windowClass ? kind.windowClass : FormWindowClass(),
                        control.text, StyleOf(control, kind.style) | group, PixelsX(box.left),
                        PixelsY(box.top), PixelsX(box.width), PixelsY(list ? kOpenListTwips : box.height),
                        m_window, static_cast<HMENU>(IntToPtr(control.id)), ModuleInstance(), nullptr);
    if (!window) throw Error(ErrorCode::OutOfMemory);
    m_children.push_back({window, control});
    Adopt(window);
    if (control.flags & (kBold | kLarge))
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(control.flags)), FALSE);
}

HFONT Form::FontFor(unsigned flags) {
    const bool large = flags & kLarge;
    const bool bold = flags & kBold;
    UniqueFont& font = m_fonts[large][bold];
    if (!font) {
        font.Reset(CreateFontW(-PixelsY(large ? kLargeFontTwips : kFontTwips), 0, 0, 0,
                               bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_SWISS, L"MS Shell Dlg"));
    }
    return font.Get();
}

bool Form::Is(HWND control, Kind kind) const {
    const auto child = std::ranges::find(m_children, control, &Child::window);
    return child != m_children.end() && child->control.kind == kind;
}

HWND Form::Item(int id) const {
    for (const Child& child : m_children) {
        if (child.control.id == id) return child.window;
    }
    return m_window ? GetDlgItem(m_window, id) : nullptr;
}

std::wstring Form::Text(int id) const {
    const HWND control = Item(id);
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<size_t>(length), L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), length + 1)));
    return text;
}

void Form::SetText(int id, const std::wstring& text) {
    const HWND control = Item(id);
    if (Is(control, Kind::ComboBox)) Select(id, -1);
    // Writing a label's own text again would only make it flicker.
    if (Is(control, Kind::Label) && Text(id) == text) return;
    SetWindowTextW(control, text.c_str());
}

void Form::SelectText(int id) {
    SendMessageW(Item(id), EM_SETSEL, 0, -1);
}

void Form::Enable(int id, bool enabled) {
    const HWND control = Item(id);
    if (!enabled && control && ControlAround(GetFocus()) == control)
        TabTo(GetNextDlgTabItem(m_window, control, FALSE));
    EnableWindow(control, enabled);
}

void Form::SetVisible(int id, bool visible) {
    ShowWindow(Item(id), visible ? SW_SHOWNA : SW_HIDE);
}

bool Form::Checked(int id) const {
    return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Form::SetChecked(int id, bool checked) {
    const HWND control = Item(id);
    if (checked && Is(control, Kind::Option)) {
        for (const UINT direction : {GW_HWNDPREV, GW_HWNDNEXT}) {
            for (HWND fellow = control; Is(fellow = GetWindow(fellow, direction), Kind::Option);)
                SendMessageW(fellow, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
    SendMessageW(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Form::SetItems(int id, std::span<const std::wstring> items) {
    const HWND list = Item(id);
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const std::wstring& item : items)
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int Form::Selection(int id) const {
    return m_window ? static_cast<int>(SendMessageW(Item(id), CB_GETCURSEL, 0, 0)) : -1;
}

void Form::Select(int id, int index) {
    SendMessageW(Item(id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void Form::SetProgress(int id, int32_t value, int32_t maximum) {
    SendMessageW(Item(id), PBM_SETRANGE32, 0, maximum);
    SendMessageW(Item(id), PBM_SETPOS, static_cast<WPARAM>(value), 0);
}

}  // namespace velmora
