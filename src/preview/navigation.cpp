// Turning the pages, and going from one hit of a search to the next.
#include <utility>

#include "common/auxilor.h"
#include "common/code_page.h"
#include "common/error.h"
#include "common/numbers.h"
#include "platform/platform.h"
#include "preview/dialogs.h"
#include "preview/preview.h"

namespace velmora {
namespace {

std::optional<int32_t> PageIf(bool possible, int64_t page) {
    return possible ? std::optional(static_cast<int32_t>(page)) : std::nullopt;
}

}  // namespace

void Preview::Preview_FirstPage() {
    TurnTo("Preview_FirstPage", 1);
}

void Preview::Preview_PrevPage() {
    const int64_t page = m_host.Report()->Pagina_Pos;
    TurnTo("Preview_PrevPage", PageIf(page > 1, page - 1));
}

void Preview::Preview_NextPage() {
    const int64_t page = m_host.Report()->Pagina_Pos;
    TurnTo("Preview_NextPage", PageIf(page < m_host.Report()->LastPage(), page + 1));
}

void Preview::preview_LastPage() {
    const int32_t last = m_host.Report()->LastPage();
    TurnTo("preview_LastPage", PageIf(m_host.Report()->Pagina_Pos != last, last));
}

void Preview::TurnTo(const char* routine, std::optional<int32_t> page) {
    Routine{kPaginor, routine}.Step(10, [&] {
        if (!page) return g_platform.messages->Beep();
        m_host.Report()->Pagina_Pos = *page;
        Preview_PaginaNo(*page);
    });
}

void Preview::Preview_PaginaNo(int32_t page) {
    Routine{kPaginor, "Preview_PaginaNo"}.Step(10, [&] {
        // A hidden preview is not kept up to date as the report grows.
        if (!m_display.canvasVisible) Measure();
        // Of the pages that the jump brings into view, the one jumped to is the one being read.
        const auto report = m_host.Report();
        if (page >= 1 && page <= report->LastPage()) report->Pagina_Pos = page;
        const Canvas::Position from = m_canvas.Scrolled();
        m_canvas.ScrollToPage(page);
        Moved(from);
        ShowPage(page);
    });
}

void Preview::Find() {
    constexpr Routine routine{kPaginor, "Find"};
    const auto report = m_host.Report();
    Finder& finder = m_state.finder;
    const bool searched = routine.Step(10, [&] {
        FindOptions options;
        if (const frmPreviewFind* dialog = m_thread.findDialog) {
            m_thread.g_sTextoBuscar = dialog->Text();
            options = dialog->Options();
        }
        finder.Search(*report, m_thread.g_sTextoBuscar, options);
    });
    if (!searched) return;

    m_display.findNextEnabled = finder.m_iHallazgos() > 0;
    routine.Step(20, [&] {
        if (finder.m_iHallazgos() == 0) return ReportNotFound();
        if (m_thread.findDialog) m_thread.findDialog->Unload();
        PreviewFind(finder.FirstFrom(report->Pagina_Pos));
    });
}

void Preview::ReportNotFound() {
    // The last search's hits are no more.
    if (m_display.canvasVisible) PreviewDraw();
    const Answer answer =
        MsgBox(L"No se encontró:\r\n" + ToWide(m_thread.g_sTextoBuscar) + L"\r\nen la impresión.",
               BoxStyle::OkCancel, L"Texto no encontrado");
    if (frmPreviewFind* dialog = m_thread.findDialog)
        answer == Answer::Ok ? dialog->Unload() : dialog->FocusText();
}

void Preview::FindNext() {
    Routine{kPaginor, "FindNext"}.Step(10, [&] {
        const Finder& finder = m_state.finder;
        if (finder.m_iHallazgos() == 0) return ShowFindDialog();
        PreviewFind(finder.m_iHallazgoActual % finder.m_iHallazgos() + 1);
    });
}

void Preview::PreviewFind(int32_t hit) {
    Routine{kPaginor, "PreviewFind"}.Step(10, [&] {
        const auto report = m_host.Report();
        int32_t page = m_state.finder.Hit(hit).iPagina;
        m_state.finder.m_iHallazgoActual = hit;
        if (std::exchange(report->Pagina_Pos, page) != page) ShowPage(page);
        if (!m_display.canvasVisible) Measure();

        // Should the drawing end before the hit, the top of its page is shown.
        const PixelRect sheet = m_canvas.Sheet(page);
        m_lHallazgoX1 = m_lHallazgoX2 = sheet.left;
        m_lHallazgoY1 = sheet.top;
        m_lHallazgoY2 = ToLong(static_cast<double>(sheet.top) + m_canvas.view.height);
        PreviewPagina(page);

        m_canvas.Reveal({m_lHallazgoX1, m_lHallazgoY1, m_lHallazgoX2, m_lHallazgoY2});
        // Even when nothing moved: any page in view may have gained or lost a highlight.
        PreviewDraw();
    });
}

void Preview::ShowFindDialog() {
    if (!m_thread.findDialog) frmPreviewFind(m_host, m_thread).Show();
}

}  // namespace velmora
