// Measuring the canvas and drawing the pages that are in view.
#include <algorithm>
#include <utility>

#include "common/error.h"
#include "preview/page_renderer.h"
#include "preview/preview.h"

namespace velmora {

void Preview::Measure() {
    m_canvas.SetScrollBar(*m_host.Report(), ZoomPercent(), m_screen);
}

void Preview::SetScrollBar() {
    const Canvas::Position from = m_canvas.Scrolled();
    if (Routine{kPaginor, "SetScrollBar"}.Step(10, [&] { Measure(); })) Moved(from);
}

void Preview::Moved(Canvas::Position from) {
    UpdateWindow();
    const Canvas::Position to = m_canvas.Scrolled();
    if (to.y != from.y) {
        VS_Change();
    } else if (to.x != from.x) {
        HS_Change();
    }
}

void Preview::PageStored(int32_t page) {
    const auto report = m_host.Report();
    ShowPage(report->Pagina_Pos);
    SetScrollBar();
    // The first page was drawn as the window opened.
    if (page > 1 && m_display.canvasVisible && page <= m_canvas.PagesInView(page).last) PreviewDraw();
}

void Preview::PreviewDraw() {
    // A drawing that is waiting at a message box would go on over the new one, so the new one waits for it.
    m_drawAgain = true;
    if (std::exchange(m_drawing, true)) return;
    while (std::exchange(m_drawAgain, false)) {
        Routine{kPaginor, "PreviewDraw"}.Step(10, [&] { DrawPagesInView(); });
    }
    m_drawing = false;
}

void Preview::DrawPagesInView() {
    if (m_closed) return;
    const auto report = m_host.Report();
    if (!m_canvas.IsMeasured()) Measure();
    m_runs.picPreview->Fill({0, 0, m_canvas.view.width, m_canvas.view.height}, kGrey);

    const auto [first, last] = m_canvas.PagesInView(report->LastPage());
    // A page of which only the shadow or the gap below it is in view is not the one being read.
    const Canvas::PageRange shown = m_canvas.PagesShown(report->LastPage());
    const int32_t current = std::max(std::min(std::max(report->Pagina_Pos, shown.first), shown.last), 1);
    if (std::exchange(report->Pagina_Pos, current) != current) ShowPage(current);

    for (int32_t page = first; page <= last && !m_closed; ++page) DrawPage(*report, page);
    Refresh();
}

void Preview::PreviewPagina(int32_t& page) {
    const auto report = m_host.Report();
    if (page <= report->Pagina_Contador()) page = std::min(page, kMaxPages);
    Routine{kPaginor, "PreviewPagina"}.Step(60, [&] {
        if (!m_canvas.IsMeasured()) Measure();
        DrawPage(*report, page);
    });
}

void Preview::DrawPage(Document& report, int32_t page) {
    report.font.m_bFuentePropia = false;
    m_runs.ResetFont();
    if (page > report.LastPage() || report.Pages().Body(page).empty()) return;

    // At the zoom that sized the sheets: one that the host has set since takes effect as they are measured
    // again.
    const PagePlace place{page, m_canvas.Sheet(page), m_canvas.MeasuredZoom(), m_screen};
    if (const auto hit = RenderPage(report, m_state.finder, m_runs, place)) {
        m_lHallazgoX1 = hit->left;
        m_lHallazgoY1 = hit->top;
        m_lHallazgoX2 = hit->right;
        m_lHallazgoY2 = hit->bottom;
    }
}

void Preview::Refresh() {
    UpdateWindow();
    if (m_view) m_view->Refresh();
}

}  // namespace velmora
