// The preview window and its two dialogs as views: they show what they are told and pass on what the user
// does.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/preview_surface.h"

namespace velmora {

// Its minimum is 0 and its small change 1.
struct ScrollBar {
    int32_t Value = 0;
    int32_t Max = 0;
    int32_t LargeChange = 1;

    bool operator==(const ScrollBar&) const = default;
};

enum class Axis { Horizontal, Vertical };
enum class ScrollAction { LineBack, LineForward, PageBack, PageForward, Start, End, Thumb };

enum class MenuArray { mnuPreview, mnuArchivo, mnuExportar, mnuDocumento, mnuVer, mnuZoom };
inline constexpr size_t kZoomMenuItems = 12;

// Which of the toolbar's three group buttons is pressed.
enum class ZoomMode { Preset, Full, Width, Height };

// The bits of a shift state, and of the mouse buttons.
enum Modifier : int { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// Windows' virtual keys. A letter's code is its capital.
enum KeyCode : int {
    kKeyEnter = 13,
    kKeyEscape = 27,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyF2 = 113,
    kKeyF3 = 114,
    kKeyF4 = 115,
};

struct ZoomControls {
    std::wstring txtZoom;
    std::bitset<kZoomMenuItems> mnuZoom;  // Its check marks; those of mnuVer follow the last three.
    ZoomMode pressed = ZoomMode::Preset;
    bool plusEnabled = true;
    bool minusEnabled = true;

    bool operator==(const ZoomControls&) const = default;
};

struct PrintingSign {
    bool PrnTimer = false;  // While it runs PrnPicture is visible.
    bool Text1 = false;
    int32_t frameX = 0;  // Where in Picture2 the frame that PrnPicture shows begins.

    bool operator==(const PrintingSign&) const = default;
};

// Everything that the window shows, apart from the canvas's pixels.
struct PreviewDisplay {
    std::wstring caption;
    std::wstring txtPage;
    ScrollBar HS, VS;
    ZoomControls zoom;
    PrintingSign sign;
    bool canvasVisible = false;
    bool findNextEnabled = false;
    int cursor = 0;  // An image of imgMouse.
};

struct WindowMetrics {
    bool minimized = false;
    PixelSize outer;
    PixelSize inner;
    int32_t toolbarHeight = 0;
    int32_t signTextWidth = 0;
};

struct PreviewLayout {
    PixelRect picPreview, HS, VS;
    int32_t signPictureLeft = 0;
    int32_t signTextLeft = 0;
};

// Each reports its own errors, and each may close the view.
class PreviewEvents {
public:
    virtual ~PreviewEvents() = default;

    virtual void Form_Resize() = 0;
    virtual void Form_KeyDown(int keyCode, int shift) = 0;
    virtual void UnloadThis() = 0;
    virtual void MenuClick(MenuArray menu, int16_t index) = 0;
    virtual void Tools_ButtonClick(std::string_view key) = 0;
    virtual void Scrolled(Axis axis, ScrollAction action, int32_t thumb) = 0;
    virtual void picPreview_MouseDown(int button, int shift, int32_t x, int32_t y) = 0;
    virtual void picPreview_MouseMove(int32_t x, int32_t y) = 0;
    virtual void picPreview_MouseUp() = 0;
    virtual void PrnTimer_Timer() = 0;
};

class PreviewView {
public:
    virtual ~PreviewView() = default;

    // The view holds both until it is closed or given others, and holds `events` for the length of each
    // event.
    virtual void Attach(std::shared_ptr<PreviewEvents> events, std::shared_ptr<PreviewSurface> canvas) = 0;
    // Modeless, and not minimized.
    virtual void Show() = 0;
    // For good, and without an event.
    virtual void Close() = 0;

    virtual void Update(const PreviewDisplay& display) = 0;
    // Puts the canvas on the screen at once.
    virtual void Refresh() = 0;

    virtual WindowMetrics Metrics() = 0;
    virtual void Arrange(const PreviewLayout& layout) = 0;
    virtual void SetOuterHeight(int32_t height) = 0;
    virtual void Maximize() = 0;
    // To the front, with the focus on the canvas.
    virtual void Activate() = 0;
    // Below the toolbar, from the left edge of that button (counted from 1).
    virtual void PopUpZoomMenu(int button) = 0;
};

class DialogEvents {
public:
    virtual ~DialogEvents() = default;

    virtual void Form_Load() = 0;
    virtual void cmdFind_Click() = 0;
    virtual void cmdCancel_Click() = 0;
    // True when the key is not to reach the text box.
    virtual bool TextKeyDown(int /*keyCode*/) { return false; }
};

// A modal dialog around one text box.
class DialogView {
public:
    virtual ~DialogView() = default;

    // Returns once it is unloaded.
    virtual void ShowModal(DialogEvents& events) = 0;
    virtual void Unload() = 0;

    virtual std::wstring Text() = 0;
    // The whole text is then selected.
    virtual void SetText(const std::wstring& text) = 0;
};

class FindView : public DialogView {
public:
    virtual size_t SelectionStart() = 0;
    virtual void FocusText() = 0;
    virtual bool WholeWord() = 0;
    virtual bool MatchCase() = 0;
};

class GoToView : public DialogView {
public:
    virtual void SetPageCount(const std::wstring& text) = 0;
    virtual void Hide() = 0;
};

// None of these gives null.
class PreviewWindows {
public:
    virtual ~PreviewWindows() = default;

    virtual std::shared_ptr<PreviewSurface> MakeSurface() = 0;
    virtual std::shared_ptr<PreviewView> MakePreview() = 0;
    virtual std::shared_ptr<FindView> MakeFindDialog() = 0;
    virtual std::shared_ptr<GoToView> MakeGoToDialog() = 0;

    // Starts a program in a normal window with the focus, and gives its task id.
    virtual uint32_t StartTask(const std::wstring& path) = 0;
    // Throws when that task has no window any more.
    virtual void ActivateTask(uint32_t id) = 0;
};

}  // namespace velmora
