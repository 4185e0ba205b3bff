// A form's window: its life, its showing and the way of its messages.
#include "win32/forms/form.h"

#include "common/error.h"
#include "common/numbers.h"
#include "platform/pictures.h"
#include "platform/platform.h"
#include "win32/float_mode.h"
#include "win32/forms/window_class.h"
#include "win32/modal_scope.h"
#include "win32/module.h"

namespace velmora {
namespace {

// Posted to the form with a control's id.
constexpr UINT kLostFocus = WM_APP + 0x3F00;
constexpr UINT kGotFocus = kLostFocus + 1;

template <typename Value>
LONG_PTR SetWindowValue(HWND window, int index, Value value) {
    // Returns the value that was there before; Adopt needs it to keep the old window procedure.
    return SetWindowLongPtrW(window, index, reinterpret_cast<LONG_PTR>(value));
}

}  // namespace

int PixelsX(int twips) {
    // A twip is 1/1440 inch: at 96 pixels per inch, 2715 twips become 181 pixels.
    return MulDiv(twips, g_platform.pictures->ScreenResolution().x, kTwipsPerInch);
}

int PixelsY(int twips) {
    return MulDiv(twips, g_platform.pictures->ScreenResolution().y, kTwipsPerInch);
}

Form::Form(const FormLayout& layout, std::span<const Control> controls) : m_module(layout.module) {
    // The layout gives the size of the client area. The adjusted frame may start at negative
    // coordinates, so the window's size is taken from differences.
    RECT frame{0, 0, PixelsX(layout.width), PixelsY(layout.height)};
    AdjustWindowRectEx(&frame, layout.style, FALSE, layout.extendedStyle);
    m_window = CreateWindowExW(layout.extendedStyle | WS_EX_CONTROLPARENT, FormWindowClass(), layout.caption,
                               layout.style, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                               nullptr, nullptr, ModuleInstance(), nullptr);
    if (!m_window) throw Error(ErrorCode::OutOfMemory);
    // This lock belongs to the window, not to the Form object. FormProcedure gives it back at
    // WM_NCDESTROY.
    ModuleLock::Acquire();
    // The pointer goes in before the procedure, so that the first message to reach FormProcedure
    // already finds its form.
    SetWindowValue(m_window, GWLP_USERDATA, this);
    SetWindowValue(m_window, GWLP_WNDPROC, &FormProcedure);
    try {
        for (const Control& control : controls) Add(control);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the window is destroyed here;
        // otherwise it would keep a pointer to a dead object.
        Unload();
        throw;
    }
    Centre();
}

Form::~Form() {
    const HWND window = m_window;
    // Detaching first means that the messages sent by DestroyWindow find no form, and no handler
    // runs on an object that is being destroyed. It also clears m_window, hence the copy.
    Detach();
    if (window) DestroyWindow(window);
}

void Form::Detach() {
    EndModal();
    if (m_window) SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    m_window = m_focus = nullptr;
    m_children.clear();
}

void Form::Adopt(HWND child) {
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(0)), FALSE);
    // A combo box takes its keys in an edit box of its own.
    for (const HWND window : {child, FindWindowExW(child, nullptr, L"Edit", nullptr)}) {
        // User data marks a window that was already adopted. Adopting it twice would store
        // ControlProcedure as its own predecessor, and it would call itself without end.
        if (!window || GetWindowLongPtrW(window, GWLP_USERDATA)) continue;
        // The inner call installs ControlProcedure and returns the old procedure, which is kept in
        // the user data for ControlProcedure to call.
        SetWindowLongPtrW(window, GWLP_USERDATA, SetWindowValue(window, GWLP_WNDPROC, &ControlProcedure));
    }
}

void Form::ShowModal() {
    if (!m_window) return;
    // Keeps a form owned by a shared_ptr alive during the loop. For one that is not, such as a
    // FieldDialog on the stack, it is empty.
    const auto held = weak_from_this().lock();
    const ModuleLock lock;
    const HWND window = m_window;
    const HWND active = GetActiveWindow();
    if (active != window) SetWindowValue(window, GWLP_HWNDPARENT, active);
    const auto modal = std::make_shared<ModalScope>(window);
    // The form holds the scope only weakly and the loop owns it, so the loop can still ask whether
    // it has ended after the form is gone.
    m_modal = modal;
    ShowModeless();

    // The form may be deleted by any message, but that ends the scope.
    for (MSG message; !modal->Ended();) {
        if (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
            continue;
        }
        // WM_QUIT ends this dialog and is posted again, so that the loops outside it see it as
        // well.
        if (!modal->Ended()) Hide();
        PostQuitMessage(static_cast<int>(message.wParam));
    }
    if (IsWindowVisible(active) && IsWindowEnabled(active)) SetActiveWindow(active);
}

void Form::EndModal() {
    const auto modal = m_modal.lock();
    // Hide, Unload and Detach all come through here, so repeated calls must do nothing.
    if (!modal || modal->Ended()) return;
    modal->End();
    // The loop may be waiting for a message while this one was sent to it.
    PostMessageW(nullptr, WM_NULL, 0, 0);
}

void Form::ShowModeless() {
    // Showing a window sends messages whose handlers may delete the form, so only the local copy
    // is used from here on.
    const HWND window = m_window;
    if (!window) return;
    ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
    BringWindowToTop(window);
    SetForegroundWindow(window);
    // Paints at once, so the window is drawn even if the caller goes on working without handling
    // messages.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Form::Hide() {
    EndModal();
    if (m_window) ShowWindow(m_window, SW_HIDE);
}

void Form::Unload() {
    EndModal();
    // Unlike Hide, this cannot be undone by showing the form again: WM_NCDESTROY clears m_window,
    // and the Show methods then do nothing.
    if (m_window) DestroyWindow(m_window);
}

void Form::Centre() {
    RECT frame;
    if (!GetWindowRect(m_window, &frame)) return;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2;
    SetWindowPos(m_window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetCaption(const std::wstring& caption) {
    SetWindowTextW(m_window, caption.c_str());
}

// Null once the window or its form is gone: the way to ask whether `this` survived a handler.
Form* Form::Of(HWND window) {
    return reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// An empty result tells the caller to go on with the default handling. That is also the answer
// when the window has no form any more.
std::optional<LRESULT> Form::Deliver(HWND window, Handler handler, const MSG& message) noexcept {
    Form* const form = Of(window);
    if (!form) return std::nullopt;
    // Keeps a shared form alive until the handler returns, even if the handler drops the last
    // other reference.
    const auto held = form->weak_from_this().lock();
    const StandardFloatMode floatMode;
    std::optional<LRESULT> result;
    Routine{form->m_module, "WindowProc"}.Step(10, [&] {
        if (Of(window)) result = (form->*handler)(message);
    });
    return result;
}

LRESULT Form::FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    // WM_NCDESTROY gives back the window's lock below, so this one keeps the module loaded until
    // the function is done.
    const ModuleLock lock;
    const auto result = Deliver(window, &Form::FormMessage, {window, message, wParam, lParam, 0, {}});
    if (message == WM_NCDESTROY) ModuleLock::Release();
    return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Form::ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    const ModuleLock lock;
    // Read before the handler runs, because the handler may destroy the control.
    const auto own = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The root window is asked for because the edit box of a combo box is a grandchild of the
    // form, not a child.
    const auto result = Deliver(GetAncestor(window, GA_ROOT), &Form::ControlMessage,
                                {window, message, wParam, lParam, 0, {}});
    // If the handler destroyed the control, its old procedure must not be called.
    if (result || !IsWindow(window)) return result.value_or(0);
    return CallWindowProcW(own, window, message, wParam, lParam);
}

std::optional<LRESULT> Form::FormMessage(const MSG& message) {
    if (message.message == WM_NCDESTROY) {
        // This is the last message of the window. The pointers are cleared before OnUnloaded runs,
        // and the form is not touched after it.
        Detach();
        OnUnloaded();
        return std::nullopt;
    }
    const auto result = OnMessage(message.message, message.wParam, message.lParam);
    // The handler may have deleted the form; `this` must not be used once Of gives null.
    if (result || !Of(message.hwnd)) return result;

    switch (message.message) {
        case WM_COMMAND: Command(LOWORD(message.wParam), HIWORD(message.wParam)); return 0;
        case WM_CLOSE: OnClose(); return 0;
        case WM_SETFOCUS: RestoreFocus(); return 0;
        case kLostFocus: OnLostFocus(static_cast<int>(message.wParam)); return 0;
        case kGotFocus: OnGotFocus(static_cast<int>(message.wParam)); return 0;
        default: return KeyMessage(message);
    }
}

std::optional<LRESULT> Form::ControlMessage(const MSG& message) {
    const HWND form = m_window;
    const HWND control = ControlAround(message.hwnd);
    if (message.message == WM_SETFOCUS) FocusMoved(control);
    // Messages to the edit box inside a combo box skip OnControlMessage; only their keys are
    // looked at, below.
    if (control == message.hwnd) {
        const auto result =
            OnControlMessage(GetDlgCtrlID(control), message.message, message.wParam, message.lParam);
        if (result || !Of(form)) return result;
    }
    return KeyMessage(message);
}

// The combo box for its edit box; any other control is itself.
HWND Form::ControlAround(HWND window) const {
    const HWND parent = GetAncestor(window, GA_PARENT);
    return Is(parent, Kind::ComboBox) ? parent : window;
}

void Form::Command(int id, int notification) {
    const HWND control = Item(id);
    // Notification codes are unique only within a kind of control, so combo boxes are told apart
    // before the codes are compared.
    if (Is(control, Kind::ComboBox) || Is(control, Kind::DropDownList)) {
        if (notification == CBN_EDITCHANGE) return OnChange(id);
        if (notification != CBN_SELCHANGE) return;
        // A combo box tells of the choice before it shows it.
        if (Is(control, Kind::ComboBox)) Select(id, Selection(id));
        // Windows sends no CBN_SELCHANGE for a selection made by code, so the Select above does
        // not lead to a second click.
        OnClick(id);
    } else if (notification == EN_CHANGE) {
        OnChange(id);
    } else if (notification == BN_CLICKED) {
        OnClick(id);
    }
}

void Form::FocusMoved(HWND control) {
    const HWND previous = std::exchange(m_focus, control);
    // m_focus stays set while another window has the focus, so coming back to the same control
    // raises no events.
    if (previous == control) return;
    // Posted, so that the handlers run after Windows has finished moving the focus, the loss
    // before the gain.
    if (previous) PostMessageW(m_window, kLostFocus, static_cast<WPARAM>(GetDlgCtrlID(previous)), 0);
    PostMessageW(m_window, kGotFocus, static_cast<WPARAM>(GetDlgCtrlID(control)), 0);

    // The heavy border marks the button that Enter would click.
    for (const Child& child : m_children) {
        if (child.control.kind != Kind::Button) continue;
        // A focused button takes the mark itself; with the focus on any other control it goes to
        // the button flagged as default.
        const bool marked =
            Is(control, Kind::Button) ? child.window == control : (child.control.flags & kDefaultButton) != 0;
        SendMessageW(child.window, BM_SETSTYLE, marked ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

void Form::RestoreFocus() {
    if (m_focus && IsWindowEnabled(m_focus)) {
        SetFocus(m_focus);
    } else if (const HWND first = GetNextDlgTabItem(m_window, nullptr, FALSE)) {
        // GetNextDlgTabItem may return a control that is no tab stop when there is none, hence the
        // test of the style.
        if (GetWindowLongW(first, GWL_STYLE) & WS_TABSTOP) TabTo(first);
    }
}

void Form::Focus(int id) {
    const HWND control = Item(id);
    if (!control) return;
    if (IsVisible()) {
        SetFocus(control);
    } else {
        // A hidden form only remembers the control; RestoreFocus moves the focus there when the
        // window receives it.
        m_focus = control;
    }
}

}  // namespace velmora
