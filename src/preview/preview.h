// The preview: what its window shows and does, from loading until it is closed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/preview_windows.h"
#include "preview/canvas.h"
#include "preview/menus.h"
#include "preview/preview_host.h"
#include "preview/text_runs.h"

namespace velmora {

inline constexpr const char* kPreviewModule = "PREVIEW";

// The images of imgMouse.
inline constexpr int kOpenHand = 1;
inline constexpr int kClosedHand = 2;
// From one frame of the printing sign to the next, in Picture2.
inline constexpr int32_t kSignFrameStride = 32;

// While it is hidden it has no window and no pixels, so a report that nobody looks at pays for neither. A
// thread has one window, which the preview that was shown last holds; that window keeps its control alive.
// Callers hold a shared_ptr, because any yield may close it. Once closed it is never shown again.
class Preview final : public PreviewEvents, public std::enable_shared_from_this<Preview> {
public:
    Preview(PreviewHost& host, PreviewState& state, PreviewThreadState& thread);

    // The life cycle and the window: preview.cpp.
    void Form_Load();
    void BeginReport();
    void PreviewShowBackGround();
    void SetFocus();
    void UnloadThis() override;
    void cmdSalir_Click();
    bool IsClosed() const { return m_closed; }
    void SetCaption(std::wstring caption);
    void ShowPrintingSign(bool shown);
    void Form_Resize() override;
    void PrnTimer_Timer() override;

    // Drawing: drawing.cpp.
    void SetScrollBar();
    void PreviewDraw();
    void PreviewPagina(int32_t& page);
    // A page has been added while the user may be reading.
    void PageStored(int32_t page);
    TextRuns& Runs() { return m_runs; }

    // The zoom: zoom.cpp.
    double ZoomPercent() const;
    void LetZoom(const Variant& value);
    void mnuZoom_Click(int16_t index);
    void ZoomInAction();
    void ZoomOutAction();
    void ZoomIcon(int16_t mode);

    // Moving through the report: navigation.cpp.
    void Preview_FirstPage();
    void Preview_PrevPage();
    void Preview_NextPage();
    void preview_LastPage();
    void Preview_PaginaNo(int32_t page);
    void Find();
    void FindNext();

    // The user's input: input.cpp.
    void Form_KeyDown(int keyCode, int shift) override;
    void MenuClick(MenuArray menu, int16_t index) override;
    void Tools_ButtonClick(std::string_view key) override;
    void Scrolled(Axis axis, ScrollAction action, int32_t thumb) override;
    void picPreview_MouseDown(int button, int shift, int32_t x, int32_t y) override;
    void picPreview_MouseMove(int32_t x, int32_t y) override;
    void picPreview_MouseUp() override;

    bool m_bManualResize = false;
    bool bDrag = false;

private:
    // preview.cpp
    void TakeWindow();
    std::shared_ptr<PreviewView> GiveUpWindow();
    void Form_Unload();
    // Brings the window, if there is one, up to date with m_display and the bars.
    void UpdateWindow();
    void ShowPage(int32_t page);

    // drawing.cpp
    void Measure();
    void DrawPagesInView();
    void DrawPage(Document& report, int32_t page);
    void Refresh();
    // Redraws when the view is no longer where it was.
    void Moved(Canvas::Position from);

    // zoom.cpp
    void StoreZoom(const Variant& zoom);
    void RestoreZoom();
    void RefitZoom();
    void ChooseZoomMode(ZoomMode mode);
    void ZoomChange();

    // navigation.cpp
    void TurnTo(const char* routine, std::optional<int32_t> page);
    void ReportNotFound();
    void PreviewFind(int32_t hit);
    void ShowFindDialog();

    // input.cpp
    void Perform(PreviewAction action);
    void HS_Change();
    void HS_Scroll();
    void VS_Change();
    void VS_Scroll();
    void ShowCalculator();

    PreviewHost& m_host;
    PreviewState& m_state;
    PreviewThreadState& m_thread;
    const Resolution m_screen;

    TextRuns m_runs;
    Canvas m_canvas;
    PreviewDisplay m_display;
    std::shared_ptr<PreviewView> m_view;  // Null while hidden.
    bool m_closed = false;

    bool m_drawing = false;
    bool m_drawAgain = false;
    int32_t m_lHallazgoX1 = 0, m_lHallazgoY1 = 0, m_lHallazgoX2 = 0, m_lHallazgoY2 = 0;

    int32_t m_fDragX = 0, m_fDragY = 0;
    int32_t m_lFrameX = 0;
    int16_t m_zoomIconMode = 0;
    uint32_t m_lCalculadoraId = 0;
};

}  // namespace velmora
