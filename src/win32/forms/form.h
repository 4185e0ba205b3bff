// The toolkit on which every window of the system is built: a top-level window, its controls and its keys.
//
//     enum { kLabel = 1, kName, kAccept, kCancel };
//     constexpr Control kControls[] = {  // In tab order; a label comes just before what it names.
//         {kLabel, Kind::Label, L"&Nombre", {120, 150, 900, 255}},
//         {kName, Kind::TextBox, L"", {1080, 120, 1900, 315}},
//         {kAccept, Kind::Button, L"Aceptar", {400, 600, 1095, 315}, kDefaultButton},
//         {kCancel, Kind::Button, L"Cancelar", {1600, 600, 1095, 315}, kCancelButton}};
//
//     class NameForm : public Form {
//     public:
//         NameForm() : Form({"frmName", L"Nombre", 3105, 1020}, kControls) {}
//
//     private:
//         void OnClick(int id) override { if (id != kName) Unload(); }
//     };
//
//     NameForm().ShowModal();
//
// The window is made, hidden and centred, by the constructor, and goes with Unload or with the object. After
// that every member does nothing and reads as empty. Tab, arrows, mnemonics, Enter and Esc need nothing from
// the message loop. What a handler throws goes to the error logger.
//
// A handler may unload the window or delete the form: the toolkit touches neither afterwards. A form that is
// held by a shared_ptr also stays alive until its running handlers have returned.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "win32/handles.h"

namespace velmora {

class ModalScope;

enum class Kind {
    Label,
    Frame,
    TextBox,
    Button,
    CheckBox,
    Option,    // Options that follow each other in the table exclude each other.
    ComboBox,  // With an edit field.
    DropDownList,
    ProgressBar,
    ScrollBar,  // Horizontal, unless its style is SBS_VERT.
    Canvas,     // A bare window: paint it and take its mouse in OnControlMessage.
};

enum ControlFlag : unsigned {
    kDisabled = 1,
    kHidden = 2,
    kBold = 4,
    kLarge = 8,           // 9.75 points instead of 8.25.
    kCentred = 16,        // A label's or text box's text.
    kDefaultButton = 32,  // Clicked by Enter.
    kCancelButton = 64,   // Clicked by Esc.
    kNoTabStop = 128,
};

// Always from the corner of the form's client area, also for a control inside a frame.
struct TwipsBox {
    int left, top, width, height;
};

struct Control {
    int id;  // Above 0. Controls that nothing refers to may share one.
    Kind kind;
    const wchar_t* text;
    TwipsBox box;
    unsigned flags = 0;
    DWORD style = 0;  // Further window styles: SS_NOPREFIX for a label that shows a report's name.
};

struct FormLayout {
    const char* module;  // For the error logger.
    const wchar_t* caption;
    int width, height;  // Of the client area, in twips.
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    DWORD extendedStyle = WS_EX_DLGMODALFRAME;
};

// At the screen's resolution.
int PixelsX(int twips);
int PixelsY(int twips);

class Form : public std::enable_shared_from_this<Form>, Pinned {
public:
    // Throws Error when a window cannot be made.
    Form(const FormLayout& layout, std::span<const Control> controls);
    virtual ~Form();

    // Null once unloaded.
    HWND Window() const { return m_window; }
    bool IsVisible() const { return IsWindowVisible(m_window); }

    // Returns when the form is hidden or unloaded, or the host is told to quit. The thread's other windows
    // are disabled meanwhile.
    void ShowModal();
    // Shows the form, restored if it was minimised, in front and active, and returns at once.
    void ShowModeless();
    void Hide();
    void Unload();
    void Centre();
    void SetCaption(const std::wstring& caption);

    HWND Item(int id) const;
    std::wstring Text(int id) const;
    void SetText(int id, const std::wstring& text);
    void SelectText(int id);
    // The focus leaves a control that is disabled.
    void Enable(int id, bool enabled);
    void SetVisible(int id, bool visible);
    // In a hidden form: the control that will have the focus when it is shown. At first, the first tab stop.
    void Focus(int id);

    // Check boxes and options; checking an option clears its fellows. Raises no OnClick.
    bool Checked(int id) const;
    void SetChecked(int id, bool checked);

    // Lists. No selection is -1, also while a combo box holds typed text. Raises no OnClick.
    void SetItems(int id, std::span<const std::wstring> items);
    int Selection(int id) const;
    void Select(int id, int index);

    void SetProgress(int id, int32_t value, int32_t maximum);

protected:
    // For a child that the table cannot describe, a toolbar say: gives it the form's font and hooks.
    void Adopt(HWND child);

    // A button, check box, option, menu item or toolbar button was clicked, or a list's entry chosen.
    virtual void OnClick(int /*id*/) {}
    // A text box was changed, by the user or by SetText, or the user typed in a combo box.
    virtual void OnChange(int /*id*/) {}
    // A virtual key, and the character that it gives. Set the key to 0 to swallow it; a swallowed virtual key
    // gives no character. The id is 0 for the form itself. An open list keeps its keys to itself.
    virtual void OnKeyDown(int /*id*/, int& /*key*/) {}
    virtual void OnKeyPress(int /*id*/, int& /*key*/) {}
    // The focus went from one control to another. Both are raised from the message queue, after the move, so
    // they may show a box or move the focus again. Going to another window and back raises neither.
    virtual void OnLostFocus(int /*id*/) {}
    virtual void OnGotFocus(int /*id*/) {}
    // The close box, or Alt+F4.
    virtual void OnClose() { Unload(); }
    // The window is gone, for whatever reason but the form's own destructor.
    virtual void OnUnloaded() {}
    // Any message of the form, or of a control, before the toolkit sees it. A result ends its handling.
    virtual std::optional<LRESULT> OnMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }
    virtual std::optional<LRESULT> OnControlMessage(int /*id*/, UINT, WPARAM, LPARAM) { return std::nullopt; }

private:
    // form.cpp
    static Form* Of(HWND window);
    static LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) noexcept;
    using Handler = std::optional<LRESULT> (Form::*)(const MSG&);
    static std::optional<LRESULT> Deliver(HWND form, Handler handler, const MSG& message) noexcept;
    std::optional<LRESULT> FormMessage(const MSG& message);
    std::optional<LRESULT> ControlMessage(const MSG& message);
    void Command(int id, int notification);
    void FocusMoved(HWND control);
    void RestoreFocus();
    HWND ControlAround(HWND window) const;
    void EndModal();
    void Detach();

    // form_controls.cpp
    void Add(const Control& control);
    HFONT FontFor(unsigned flags);
    bool Is(HWND control, Kind kind) const;

    // form_keys.cpp
    std::optional<LRESULT> KeyMessage(const MSG& message);
    bool Navigate(HWND control, int key);
    bool Character(HWND control, int key);
    bool Mnemonic(int key);
    bool ClickButton(ControlFlag role);
    void TabTo(HWND control);

    struct Child {
        HWND window;
        Control control;
    };

    const char* m_module;
    HWND m_window = nullptr;
    HWND m_focus = nullptr;
    std::vector<Child> m_children;
    UniqueFont m_fonts[2][2];  // By size and weight.
    std::weak_ptr<ModalScope> m_modal;
};

}  // namespace velmora
