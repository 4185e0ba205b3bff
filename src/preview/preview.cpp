// The preview's life cycle, its window's layout and the printing sign.
#include "preview/preview.h"

#include <algorithm>
#include <utility>

#include "common/auxilor.h"
#include "common/error.h"
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "preview/screen_units.h"

namespace velmora {
namespace {

constexpr int kMinimumHeightTwips = 2000;
constexpr int kScrollBarTwips = 255;
constexpr int kSignFromRightTwips = 600;

// The frames lie side by side at 0, 32 and 64, since the timer wraps its offset at three strides.
constexpr int32_t kFrames = 3;

// The picture takes what the toolbar and the two bars leave. At 96 pixels per inch a bar is 17
// pixels wide, so an 800 by 600 interior under a 40 pixel toolbar gives a picture from (0, 40) to
// (783, 583). The clamps make a tiny window yield an empty picture, not one with its edges
// crossed.
PreviewLayout LayOut(const WindowMetrics& window, Resolution screen) {
    const int32_t top = window.toolbarHeight;
    const int32_t barWidth = TwipsToPixels(kScrollBarTwips, screen.x);
    const int32_t barHeight = TwipsToPixels(kScrollBarTwips, screen.y);
    const int32_t right = std::max(window.inner.width - barWidth, 0);
    const int32_t bottom = std::max(window.inner.height - barHeight, top);
    const int32_t sign = window.outer.width - TwipsToPixels(kSignFromRightTwips, screen.x);
    return {.picPreview = {0, top, right, bottom},
            .HS = {0, bottom, right, bottom + barHeight},
            .VS = {right, top, right + barWidth, bottom},
            .signPictureLeft = sign,
            .signTextLeft = sign - window.signTextWidth};
}

}  // namespace

Preview::Preview(PreviewHost& host, PreviewState& state, PreviewThreadState& thread)
    : m_host(host),
      m_state(state),
      m_thread(thread),
      m_screen(g_platform.pictures->ScreenResolution()),
      m_runs(g_platform.previewWindows->MakeSurface(), g_platform.previewWindows->MakeSurface()) {
    m_display.caption = L"Previsualizar Impresion";
}

void Preview::Form_Load() {
    Routine{kPreviewModule, "Form_Load"}.Step(10, [&] { RestoreZoom(); });
    m_display.cursor = kOpenHand;
}

void Preview::BeginReport() {
    m_runs.ResetFont();
    m_canvas.Rewind();
    m_display.canvasVisible = false;
    m_display.sign = {};
    SetCaption(L"Impresión a pantalla");
}

void Preview::PreviewShowBackGround() {
    const auto report = m_host.Report();
    // Running the queue can close this preview or start another report, so each later step goes
    // ahead only if neither has happened. Holding the report here also keeps its address from
    // being reused, which would make the comparison meaningless.
    const auto yieldAndGoOn = [&] {
        g_platform.queue->Run();
        return !m_closed && report == m_host.Report();
    };
    if (!yieldAndGoOn()) return;

    if (!m_display.canvasVisible) {
        if (!Routine{kPaginor, "PreviewShowBackGround"}.Step(10, [&] { TakeWindow(); })) return;
        // Also in a window that keeps its size: this report may have another paper than the last.
        Form_Resize();
        if (!yieldAndGoOn()) return;
    }
    if (m_view) m_view->Activate();
    if (!yieldAndGoOn()) return;
    ShowPage(report->Pagina_Pos);
    SetScrollBar();
}

void Preview::TakeWindow() {
    if (m_closed) return;
    if (!m_view) {
        struct Held {
            std::shared_ptr<void> control;
            std::shared_ptr<Preview> preview;
        };
        // The view gets a pointer to this object that owns both the control and the preview.
        // Members are destroyed in reverse order, so the preview is released before the control
        // whose host it refers to.
        const auto held = std::make_shared<Held>(Held{m_host.KeepAlive(), shared_from_this()});
        const auto other = m_thread.onScreen.lock();
        m_view = other ? other->GiveUpWindow() : g_platform.previewWindows->MakePreview();
        // This has to follow GiveUpWindow, which resets the same weak pointer.
        m_thread.onScreen = weak_from_this();
        m_view->Attach(std::shared_ptr<PreviewEvents>(held, this), m_runs.picPreview);
    }
    m_display.canvasVisible = true;
    // Or the window would come up with its page box empty, or still telling of the last report.
    ShowPage(m_host.Report()->Pagina_Pos);

    // The caller lays the window out, whether or not showing it has changed its size.
    const bool manual = std::exchange(m_bManualResize, true);
    // The local copy keeps the view alive while it is being shown, even if a handler empties
    // m_view meanwhile.
    if (const auto view = m_view) view->Show();
    m_bManualResize = manual;
}

// Leaves this preview hidden, its pixels dropped and any drag ended, and hands the window to the
// caller, who either attaches another preview to it or closes it.
std::shared_ptr<PreviewView> Preview::GiveUpWindow() {
    m_thread.onScreen.reset();
    m_display.canvasVisible = false;
    m_display.cursor = kOpenHand;
    bDrag = false;
    m_runs.picPreview->Resize({});
    return std::exchange(m_view, nullptr);
}

void Preview::SetFocus() {
    Routine{kPaginor, "SetFocus"}.Step(10, [&] {
        if (const auto view = m_view) view->Activate();
    });
}

void Preview::UnloadThis() {
    Routine{kPreviewModule, "UnloadThis"}.Step(10, [&] { Form_Unload(); });
}

void Preview::cmdSalir_Click() {
    UnloadThis();
}

// The event comes last, when all is gone: its handler may begin another report, which needs a new preview.
void Preview::Form_Unload() {
    // Setting the flag first makes a second call, even one nested in the closing below, return at
    // once.
    if (std::exchange(m_closed, true)) return;
    // Closing the window may drop the last outside references. These two locals keep the control
    // and this object alive to the end of the function, and the preview's is released first.
    const auto control = m_host.KeepAlive();
    const auto self = std::exchange(m_state.loaded, nullptr);
    m_host.Report()->m_bCancelar = true;
    // m_view is already empty when Close runs, so an update made during it finds no window.
    if (m_view) GiveUpWindow()->Close();
    Routine{kPreviewModule, "Form_Unload"}.Step(10, [&] { m_host.OnCommand(vbCommand_Unload); });
}

void Preview::SetCaption(std::wstring caption) {
    m_display.caption = std::move(caption);
    UpdateWindow();
}

void Preview::ShowPage(int32_t page) {
    m_display.txtPage = std::to_wstring(page) + L" de " + std::to_wstring(m_host.Report()->LastPage());
    UpdateWindow();
}

void Preview::UpdateWindow() {
    m_display.HS = m_canvas.HS;
    m_display.VS = m_canvas.VS;
    if (m_view) m_view->Update(m_display);
}

void Preview::Form_Resize() {
    Routine{kPreviewModule, "Form_Resize"}.Step(10, [&] {
        const auto view = m_view;
        if (!view || m_bManualResize) return;
        const WindowMetrics window = view->Metrics();
        if (window.minimized) return;
        const int32_t minimumHeight = TwipsToPixels(kMinimumHeightTwips, m_screen.y);
        // A window that is too low is not laid out here; its height is raised to the minimum and
        // nothing is drawn at the old size.
        if (window.outer.height < minimumHeight) return view->SetOuterHeight(minimumHeight);

        const PreviewLayout layout = LayOut(window, m_screen);
        // The new size goes to the canvas and the picture before the zoom is refitted and the
        // pages are drawn.
        m_canvas.view = layout.picPreview.Size();
        m_runs.picPreview->Resize(m_canvas.view);
        view->Arrange(layout);
        RefitZoom();
        PreviewDraw();
    });
}

void Preview::ShowPrintingSign(bool shown) {
    // A repeated call changes nothing, so it does not disturb the blinking text.
    if (m_display.sign.PrnTimer == shown) return;
    m_display.sign.PrnTimer = m_display.sign.Text1 = shown;
    UpdateWindow();
}

void Preview::PrnTimer_Timer() {
    try {
        g_platform.queue->Run();
        PrintingSign& sign = m_display.sign;
        // Checked after the queue has run, because that may have taken the sign down.
        if (!sign.PrnTimer) return;
        // Shows the stored offset and stores the next one: 0, 32, 64, then 0 again.
        sign.frameX = std::exchange(m_lFrameX, (m_lFrameX + kSignFrameStride) % (kFrames * kSignFrameStride));
        sign.Text1 = !sign.Text1;
        UpdateWindow();
    } catch (...) {
        const Error error = Error::Current();
        MsgBox(std::to_wstring(error.number) + L"   " + error.description, BoxStyle::Ok, L"");
    }
}

}  // namespace velmora
