/*
 * Runs the preview's window between Windows and the preview itself. Window messages become
 * PreviewEvents calls through Raise; the answers come back through the PreviewView methods,
 * chiefly Update, which compares the new display with the last one and touches only what differs.
 * Painting and the cursor read that stored display and the attached surface without asking the
 * events. The events are absent before Attach and after Close, and messages arriving then raise
 * nothing.
 */
#include "win32/forms/preview_form.h"

#include <algorithm>

#include "preview/preview.h"
#include "win32/forms/form.h"
#include "win32/forms/preview_art.h"
#include "win32/forms/preview_commands.h"
#include "win32/services/gdi_surface.h"
#include "win32/services/windows_shell.h"

namespace velmora {
namespace {

// Controls, toolbar and timer are numbered 1 to 9, below the ids of toolbar buttons and menu
// items, so OnClick cannot mistake one for another.
enum { picPreview = 1, HS, VS, txtPage, txtZoom, Text1, PrnPicture, Tools, PrnTimer };

constexpr UINT kTickMilliseconds = 500;
constexpr int kSignTextTwips = 1080;
constexpr int kBoxTopTwips = 35;
constexpr int kBoxShorterTwips = 60;
// Posted with a button's id, so that the toolbar has returned before its click may destroy it.
constexpr UINT kButtonClicked = WM_APP;

// A letter page fits at real size; a smaller screen gets a smaller window.
constexpr FormLayout kLayout{kPreviewModule, L"", 15000, 16500, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0};

// The boxes lie over the toolbar as its siblings; WS_CLIPSIBLINGS keeps a window from drawing over
// siblings that lie above it.
constexpr DWORD kBoxStyle = ES_READONLY | WS_CLIPSIBLINGS;
constexpr Control kControls[] = {
    {picPreview, Kind::Canvas, L"", {}, kHidden},
    {HS, Kind::ScrollBar, L"", {}},
    {VS, Kind::ScrollBar, L"", {}, 0, SBS_VERT},
    {txtPage, Kind::TextBox, L"", {}, kCentred | kNoTabStop, kBoxStyle},
    {txtZoom, Kind::TextBox, L"", {}, kCentred | kNoTabStop, kBoxStyle},
    {Text1, Kind::Label, L"Imprimiendo", {}, kHidden | kCentred, SS_CENTERIMAGE | WS_CLIPSIBLINGS},
    {PrnPicture, Kind::Canvas, L"", {}, kHidden | kNoTabStop, WS_CLIPSIBLINGS},
};

// One table serves both bars, as Windows gives the horizontal codes the same values as the
// vertical ones. Dragging and letting go of the thumb are the same action; a code not listed, such
// as SB_ENDSCROLL, raises nothing.
constexpr std::pair<WORD, ScrollAction> kScrollActions[] = {
    {SB_LINEUP, ScrollAction::LineBack},  {SB_LINEDOWN, ScrollAction::LineForward},
    {SB_PAGEUP, ScrollAction::PageBack},  {SB_PAGEDOWN, ScrollAction::PageForward},
    {SB_TOP, ScrollAction::Start},        {SB_BOTTOM, ScrollAction::End},
    {SB_THUMBTRACK, ScrollAction::Thumb}, {SB_THUMBPOSITION, ScrollAction::Thumb},
};

int ShiftState() {
    // GetKeyState sets the top bit of a held key, which makes its result negative.
    const auto held = [](int key, int bit) { return GetKeyState(key) < 0 ? bit : 0; };
    return held(VK_SHIFT, kShiftKey) | held(VK_CONTROL, kCtrlKey) | held(VK_MENU, kAltKey);
}

PixelSize SizeOf(const RECT& area) {
    return {area.right - area.left, area.bottom - area.top};
}

// Ties EndPaint to the scope. The pair also marks the area as painted; without it Windows would go
// on sending WM_PAINT.
class Painting : Pinned {
public:
    explicit Painting(HWND window) : m_window(window) { BeginPaint(window, &paint); }
    ~Painting() { EndPaint(m_window, &paint); }

    PAINTSTRUCT paint{};

private:
    HWND m_window;
};

class PreviewForm final : public Form, public PreviewView {
public:
    PreviewForm() : Form(kLayout, kControls), m_menus(Window()), m_tools(Window(), Tools) {
        MarkAsFileDialogOwner(Window());
        // The boxes are placed from the areas of toolbar buttons, so the toolbar must already be
        // complete.
        PlaceBox(txtPage, "txtPage");
        PlaceBox(txtZoom, "txtZoom");
        // The window only borrows the icons; the members own them and must last as long as it uses
        // them.
        SendMessageW(Window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon.Get()));
        SendMessageW(Window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_largeIcon.Get()));
        FitScreen();
    }
    // Closing here, while the members still exist, lets messages sent during the unloading find
    // the menus, toolbar and icons.
    ~PreviewForm() override { Close(); }

    void Attach(std::shared_ptr<PreviewEvents> events, std::shared_ptr<PreviewSurface> canvas) override {
        m_canvas = std::move(canvas);
        m_events = std::move(events);
    }

    void Show() override { ShowWindow(Window(), IsIconic(Window()) ? SW_RESTORE : SW_SHOW); }

    void Close() override {
        // Emptied before Unload, so that the OnClose or OnUnloaded it may lead to raises nothing
        // and cannot come back here. The local copy holds the events until Unload has returned.
        const auto events = std::exchange(m_events, nullptr);
        Unload();
    }

    void Update(const PreviewDisplay& display) override {
        // Stored before anything is shown, because ShowSign, Cursor and the painting read m_shown.
        const PreviewDisplay was = std::exchange(m_shown, display);
        // The first call sets bars, zoom box, menus and buttons even where the display equals a
        // default one, since the new controls do not yet match it.
        const bool first = !std::exchange(m_updated, true);
        if (display.caption != was.caption) SetCaption(display.caption);
        if (display.txtPage != was.txtPage) ShowText(txtPage, display.txtPage);
        if (first || display.HS != was.HS) ShowBar(HS, display.HS);
        if (first || display.VS != was.VS) ShowBar(VS, display.VS);
        if (first || display.zoom != was.zoom || display.findNextEnabled != was.findNextEnabled) {
            ShowText(txtZoom, display.zoom.txtZoom);
            m_menus.Update(display);
            m_tools.Update(display);
        }
        // Gets the earlier timer state, so that a timer already running is left alone.
        if (display.sign != was.sign) ShowSign(was.sign.PrnTimer);
        if (display.canvasVisible != was.canvasVisible) SetVisible(picPreview, display.canvasVisible);
        // Windows sends no WM_SETCURSOR while the mouse is captured, so a change during a drag has
        // to be applied here.
        if (display.cursor != was.cursor && GetCapture() == Item(picPreview)) SetCursor(Cursor());
    }

    void Refresh() override {
        // RedrawWindow takes a null handle for the desktop, hence the test. RDW_UPDATENOW paints
        // before the call returns.
        if (Window()) RedrawWindow(Item(picPreview), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }

    WindowMetrics Metrics() override {
        RECT outer{}, inner{};
        GetWindowRect(Window(), &outer);
        GetClientRect(Window(), &inner);
        return {IsIconic(Window()) != FALSE, SizeOf(outer), SizeOf(inner), m_tools.Height(),
                PixelsX(kSignTextTwips)};
    }

    void Arrange(const PreviewLayout& layout) override {
        const int side = PixelsX(kToolImageTwips);
        // Centres the sign in the strip above the canvas: with the canvas at 40 and a side of 24,
        // it starts at 8.
        const int top = (layout.picPreview.top - side) / 2;
        Place(picPreview, layout.picPreview);
        Place(HS, layout.HS);
        Place(VS, layout.VS);
        Place(PrnPicture, {layout.signPictureLeft, top, layout.signPictureLeft + side, top + side});
        // The text ends where the picture begins.
        Place(Text1, {layout.signTextLeft, top, layout.signPictureLeft, top + side});
    }

    void SetOuterHeight(int32_t height) override {
        SetWindowPos(Window(), nullptr, 0, 0, Metrics().outer.width, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void Maximize() override {
        if (!IsZoomed(Window())) ShowWindow(Window(), SW_MAXIMIZE);
    }

    void Activate() override {
        // Behind a dialog or a message box it stays where it is.
        if (!IsWindowEnabled(Window())) return;
        BringWindowToTop(Window());
        SetForegroundWindow(Window());
        Focus(picPreview);
    }

    void PopUpZoomMenu(int button) override {
        // Left edge of the button and lower edge of the toolbar strip, in client coordinates;
        // TrackPopupMenu wants screen ones. The chosen item comes back as a command and reaches
        // OnClick like one from the bar.
        POINT corner{m_tools.Area(button).left, m_tools.Height()};
        ClientToScreen(Window(), &corner);
        TrackPopupMenu(m_menus.ZoomMenu(), 0, corner.x, corner.y, 0, Window(), nullptr);
    }

private:
    // The copy keeps the preview and its control alive through the event, which may close the window.
    template <typename Event, typename... Arguments>
    void Raise(Event event, Arguments... arguments) {
        if (const auto events = m_events) ((*events).*event)(arguments...);
    }

    void OnClose() override { Raise(&PreviewEvents::UnloadThis); }
    void OnUnloaded() override { Raise(&PreviewEvents::UnloadThis); }

    void OnKeyDown(int, int& key) override {
        // The key is taken and zeroed before the event runs, so nothing writes to it after an
        // event that may close the window.
        Raise(&PreviewEvents::Form_KeyDown, std::exchange(key, 0), ShiftState());
    }

    void OnClick(int id) override {
        if (const auto choice = PreviewMenus::ChoiceOf(id))
            Raise(&PreviewEvents::MenuClick, choice->menu, choice->index);
        if (PreviewToolbar::ButtonOf(id)) PostMessageW(Window(), kButtonClicked, static_cast<WPARAM>(id), 0);
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_SIZE: Raise(&PreviewEvents::Form_Resize); return 0;
            case WM_TIMER: Raise(&PreviewEvents::PrnTimer_Timer); return 0;
            case WM_HSCROLL: return Scroll(Axis::Horizontal, wParam);
            case WM_VSCROLL: return Scroll(Axis::Vertical, wParam);
            case WM_SYSKEYDOWN: return AltKey(wParam);
            case kButtonClicked: return ButtonClicked(static_cast<int>(wParam));
            case WM_NOTIFY: return m_tools.Notify(*reinterpret_cast<NMHDR*>(lParam));
            case WM_CTLCOLORSTATIC:
                // The two boxes cannot be edited, but are not to look disabled.
                if (reinterpret_cast<HWND>(lParam) == Item(Text1)) return std::nullopt;
                // A read-only text box asks for its colours as a label does; answering as for an
                // editable one gives it the usual colours of a text box.
                return DefWindowProcW(Window(), WM_CTLCOLOREDIT, wParam, lParam);
            default: return std::nullopt;
        }
    }

    std::optional<LRESULT> OnControlMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SYSKEYDOWN) return AltKey(wParam);
        if (id == picPreview) return CanvasMessage(message, lParam);
        // Reported as done, because PaintSign draws the background together with the picture;
        // erasing first would flicker.
        if (id == PrnPicture && message == WM_ERASEBKGND) return TRUE;
        if (id == PrnPicture && message == WM_PAINT) return PaintSign();
        // A click on either box leaves the focus on the canvas.
        if ((id == txtPage || id == txtZoom) && message == WM_NCHITTEST) return HTTRANSPARENT;
        return std::nullopt;
    }

    std::optional<LRESULT> CanvasMessage(UINT message, LPARAM lParam) {
        // The words must be read as signed: during a drag the mouse can be left of or above the
        // canvas, and 0xFFFB means -5, not 65531.
        const int32_t x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
        switch (message) {
            case WM_ERASEBKGND: return TRUE;
            case WM_PAINT: return PaintCanvas();
            case WM_SETCURSOR: SetCursor(Cursor()); return TRUE;
            case WM_LBUTTONDOWN:
                Focus(picPreview);
                // With the capture, moves and the release still arrive when the mouse has left the
                // canvas.
                SetCapture(Item(picPreview));
                Raise(&PreviewEvents::picPreview_MouseDown, kLeftButton, ShiftState(), x, y);
                return 0;
            case WM_MOUSEMOVE: Raise(&PreviewEvents::picPreview_MouseMove, x, y); return 0;
            case WM_LBUTTONUP:
            case WM_RBUTTONUP:
            case WM_MBUTTONUP:
                Raise(&PreviewEvents::picPreview_MouseUp);
                // This sends WM_CAPTURECHANGED, which raises picPreview_MouseUp again, so the
                // event must bear being raised twice. The message also ends a drag whose capture
                // another window has taken.
                ReleaseCapture();
                return 0;
            case WM_CAPTURECHANGED: Raise(&PreviewEvents::picPreview_MouseUp); return 0;
            default: return std::nullopt;
        }
    }

    // The empty result leaves the key to Windows as well, so that Alt+F4 and the menu's access
    // keys keep working.
    std::optional<LRESULT> AltKey(WPARAM key) {
        Raise(&PreviewEvents::Form_KeyDown, static_cast<int>(key), ShiftState());
        return std::nullopt;
    }

    LRESULT Scroll(Axis axis, WPARAM request) {
        for (const auto& [code, action] : kScrollActions) {
            // The high word holds a position only for the two thumb codes.
            if (code == LOWORD(request))
                Raise(&PreviewEvents::Scrolled, axis, action, int32_t{HIWORD(request)});
        }
        return 0;
    }

    LRESULT ButtonClicked(int id) {
        if (const ToolButton* button = PreviewToolbar::ButtonOf(id))
            Raise(&PreviewEvents::Tools_ButtonClick, button->key);
        // A group button has pressed itself, whatever the preview made of the click.
        if (Window()) m_tools.Update(m_shown);
        return 0;
    }

    LRESULT PaintCanvas() {
        const Painting painting(Item(picPreview));
        const RECT& area = painting.paint.rcPaint;
        // Painting is begun even without a surface, so the area counts as painted. Surface and
        // window share coordinates, so the invalid part is copied from the same place, unscaled.
        if (m_canvas) {
            BitBlt(painting.paint.hdc, area.left, area.top, area.right - area.left, area.bottom - area.top,
                   GdiSurface::Of(*m_canvas).hDc(), area.left, area.top, SRCCOPY);
        }
        return 0;
    }

    LRESULT PaintSign() {
        const Painting painting(Item(PrnPicture));
        const int side = PixelsX(kToolImageTwips);
        // Given a brush, DrawIconEx composes icon and background off screen and draws them in one
        // step. The temporary icon lives until the end of this statement.
        DrawIconEx(painting.paint.hdc, 0, 0, SignImage(m_shown.sign.frameX, side).Icon().Get(), side, side, 0,
                   GetSysColorBrush(COLOR_BTNFACE), DI_NORMAL);
        return 0;
    }

    void ShowSign(bool wasRunning) {
        const PrintingSign& sign = m_shown.sign;
        if (!Window()) return;
        // Setting a running timer again would restart its interval, and this method also runs when
        // only the frame has changed.
        if (sign.PrnTimer && !wasRunning) SetTimer(Window(), PrnTimer, kTickMilliseconds, nullptr);
        if (!sign.PrnTimer) KillTimer(Window(), PrnTimer);
        SetVisible(Text1, sign.Text1);
        SetVisible(PrnPicture, sign.PrnTimer);
        // Has the new frame painted, without erasing the old one.
        InvalidateRect(Item(PrnPicture), nullptr, FALSE);
    }

    void ShowText(int id, const std::wstring& text) {
        SetText(id, text);
        // Paints the text at once; otherwise it would wait until the message queue has nothing
        // else to deliver.
        UpdateWindow(Item(id));
    }

    void ShowBar(int id, const ScrollBar& bar) {
        // Windows counts the thumb's own length into the range.
        SCROLLINFO info{sizeof info,
                        SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                        0,
                        bar.Max + bar.LargeChange - 1,
                        static_cast<UINT>(bar.LargeChange),
                        bar.Value,
                        0};
        SetScrollInfo(Item(id), SB_CTL, &info, TRUE);
    }

    void Place(int id, PixelRect area) {
        MoveWindow(Item(id), area.left, area.top, area.Size().width, area.Size().height, TRUE);
    }

    void PlaceBox(int id, std::string_view placeholder) {
        const RECT slot = m_tools.Area(placeholder);
        const int top = slot.top + PixelsY(kBoxTopTwips);
        // In a slot 450 twips high, the box starts 35 below the top and is 390 high, which leaves
        // 25 beneath it.
        Place(id, {slot.left, top, slot.right, top + SizeOf(slot).height - PixelsY(kBoxShorterTwips)});
    }

    void FitScreen() {
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        const PixelSize room = SizeOf(work), wanted = Metrics().outer;
        const int width = std::min(wanted.width, room.width);
        // Two caption heights are kept free. In a work area of 1920 by 1040 with captions of 23, a
        // wanted 1000 by 1100 becomes 1000 by 994, placed 460 from the left and 23 from the top.
        const int height = std::min(wanted.height, room.height - 2 * GetSystemMetrics(SM_CYCAPTION));
        MoveWindow(Window(), work.left + (room.width - width) / 2, work.top + (room.height - height) / 2,
                   width, height, FALSE);
    }

    // The comparison is the index: false picks the open hand, true the closed one.
    HCURSOR Cursor() const { return imgMouse[m_shown.cursor == kClosedHand].Get(); }

    // These come first: making the menus and the toolbar already sends the window messages.
    std::shared_ptr<PreviewEvents> m_events;
    std::shared_ptr<PreviewSurface> m_canvas;
    PreviewDisplay m_shown;
    // Tells the first Update from the later ones.
    bool m_updated = false;

    PreviewMenus m_menus;
    PreviewToolbar m_tools;
    const UniqueIcon imgMouse[2] = {HandImage(kOpenHand, GetSystemMetrics(SM_CXCURSOR)).Cursor(),
                                    HandImage(kClosedHand, GetSystemMetrics(SM_CXCURSOR)).Cursor()};
    const UniqueIcon m_smallIcon = ToolImage(kPrinterImage, GetSystemMetrics(SM_CXSMICON)).Icon();
    const UniqueIcon m_largeIcon = ToolImage(kPrinterImage, GetSystemMetrics(SM_CXICON)).Icon();
};

}  // namespace

std::shared_ptr<PreviewView> MakePreviewForm() {
    return std::make_shared<PreviewForm>();
}

}  // namespace velmora
