// What the preview does with its menus, buttons, keys, scroll bars and the mouse.
#include <algorithm>
#include <cstdint>

#include "common/auxilor.h"
#include "common/error.h"
#include "platform/platform.h"
#include "platform/shell.h"
#include "preview/dialogs.h"
#include "preview/preview.h"

namespace velmora {
namespace {

// The name under which MenuClick runs its step. Menus without a case of their own share the zoom
// menu's name.
const char* HandlerOf(MenuArray menu) {
    switch (menu) {
        case MenuArray::mnuArchivo: return "mnuArchivo_Click";
        case MenuArray::mnuExportar: return "mnuExportar_Click";
        case MenuArray::mnuDocumento: return "mnuDocumento_Click";
        case MenuArray::mnuVer: return "mnuVer_Click";
        default: return "mnuZoom_Click";
    }
}

}  // namespace

// A key that has no entry yields the action Nothing, which Perform ignores.
void Preview::Form_KeyDown(int keyCode, int shift) {
    Routine{kPreviewModule, "Form_KeyDown"}.Step(10, [&] { Perform(ActionOfKey(keyCode, shift)); });
}

void Preview::MenuClick(MenuArray menu, int16_t index) {
    const auto items = ItemsOf(menu);
    // A negative index turns into a huge one here, so the single test below rejects it too.
    const auto item = static_cast<size_t>(index);
    if (item >= items.size()) return;
    Routine{kPreviewModule, HandlerOf(menu)}.Step(10, [&] { Perform(items[item].action); });
}

void Preview::Tools_ButtonClick(std::string_view key) {
    // Separators have an empty key, and placeholders carry no action, so finding either of them
    // does nothing.
    const auto button = std::ranges::find(ToolButtons(), key, &ToolButton::key);
    if (button == ToolButtons().end()) return;
    Routine{kPreviewModule, "Tools_ButtonClick"}.Step(10, [&] { Perform(button->action); });
}

// Where menus, toolbar and keys meet. The kind decides how the value is read: a command code, an
// item of mnuZoom or a ScrollAction. Without a view nothing is done, not even a command.
void Preview::Perform(PreviewAction action) {
    const auto view = m_view;
    if (!view) return;
    switch (action.kind) {
        case PreviewAction::Nothing:
        case PreviewAction::Submenu: return;
        case PreviewAction::Command: return m_host.OnCommand(action.value);
        case PreviewAction::ZoomItem: return mnuZoom_Click(static_cast<int16_t>(action.value));
        case PreviewAction::ScrollAcross:
            return Scrolled(Axis::Horizontal, static_cast<ScrollAction>(action.value), 0);
        case PreviewAction::ScrollDown:
            return Scrolled(Axis::Vertical, static_cast<ScrollAction>(action.value), 0);
        case PreviewAction::ZoomIn: return ZoomInAction();
        case PreviewAction::ZoomOut: return ZoomOutAction();
        case PreviewAction::ZoomMenu: return view->PopUpZoomMenu(kZoomMenuButton);
        case PreviewAction::FindDialog: return ShowFindDialog();
        case PreviewAction::GoToDialog: return frmPreviewIr(m_host).Show();
        case PreviewAction::MailDialog: return m_host.ConfigureMail();
        case PreviewAction::Calculator: return ShowCalculator();
        case PreviewAction::Maximize: return view->Maximize();
        case PreviewAction::Close: return UnloadThis();
    }
}

// The task's id is kept between calls, so a second request brings the running calculator forward
// instead of starting another.
void Preview::ShowCalculator() {
    const std::wstring program = g_platform.shell->ControlFolder() + L"quicktally.exe";
    if (!g_platform.shell->IsOrdinaryFile(program)) {
        MsgBox(L"No se encontró calculadora.", BoxStyle::Exclamation);
        return;
    }
    PreviewWindows& windows = *g_platform.previewWindows;
    try {
        if (m_lCalculadoraId != 0) return windows.ActivateTask(m_lCalculadoraId);
        m_lCalculadoraId = windows.StartTask(program);
    } catch (const Error&) {
        // Reached when the remembered task cannot be activated, and also when a first start fails,
        // which is then tried once more. An error from this call goes on to the caller.
        m_lCalculadoraId = windows.StartTask(program);
    }
}

void Preview::Scrolled(Axis axis, ScrollAction action, int32_t thumb) {
    // Taken before the scroll, because Moved redraws only if the position differs from this one.
    const Canvas::Position from = m_canvas.Scrolled();
    m_canvas.Scroll(axis, action, thumb);
    Moved(from);
}

void Preview::HS_Change() {
    // While the mouse drags the page, picPreview_MouseMove does the drawing, so a change of the
    // bar must not draw as well.
    if (!bDrag) HS_Scroll();
}

void Preview::HS_Scroll() {
    Routine{kPreviewModule, "HS_Scroll"}.Step(10, [&] { PreviewDraw(); });
}

void Preview::VS_Change() {
    if (!bDrag) VS_Scroll();
}

void Preview::VS_Scroll() {
    Routine{kPreviewModule, "VS_Scroll"}.Step(10, [&] { PreviewDraw(); });
}

// Starts a drag only for the left button with no shift key held. The point stored here is what the
// later moves are measured from.
void Preview::picPreview_MouseDown(int button, int shift, int32_t x, int32_t y) {
    if (button != kLeftButton || shift != 0) return;
    Routine{kPreviewModule, "picPreview_MouseDown"}.Step(10, [&] {
        bDrag = true;
        m_fDragX = x;
        m_fDragY = y;
        m_display.cursor = kClosedHand;
        UpdateWindow();
    });
}

void Preview::picPreview_MouseMove(int32_t x, int32_t y) {
    if (!bDrag) return;
    Routine{kPreviewModule, "picPreview_MouseMove"}.Step(10, [&] {
        // Widened to 64 bits so that the subtraction cannot overflow. The distance is positive
        // when the mouse moves up or left.
        const bool down = m_canvas.Drag(Axis::Vertical, int64_t{m_fDragY} - y);
        // The start point follows only when the canvas took the move; otherwise the distance adds
        // up. From 100, a refused move to 97 passes 3, and the next one to 95 passes 5.
        if (down) m_fDragY = y;
        const bool across = m_canvas.Drag(Axis::Horizontal, int64_t{m_fDragX} - x);
        if (across) m_fDragX = x;
        // One drawing serves both directions.
        if (down || across) PreviewDraw();
    });
}

// Ends the drag whichever button is released, and does no harm to the state when none was under
// way.
void Preview::picPreview_MouseUp() {
    Routine{kPreviewModule, "picPreview_MouseUp"}.Step(10, [&] {
        bDrag = false;
        m_display.cursor = kOpenHand;
        UpdateWindow();
    });
}

}  // namespace velmora
