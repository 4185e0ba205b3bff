// The print run and the progress window.
#include <utility>

#include "common/error.h"
#include "control/paginor.h"
#include "platform/platform.h"
#include "printing/print_run.h"

namespace velmora {
namespace {

// Holds a flag up, and gives it its earlier value back.
class Raised {
public:
    explicit Raised(bool& flag) : m_flag(flag), m_earlier(std::exchange(flag, true)) {}
    Raised(const Raised&) = delete;
    ~Raised() { m_flag = m_earlier; }

private:
    bool& m_flag;
    bool m_earlier;
};

}  // namespace

// Showing a window or raising it can run the host's code, which may end the report: each of these holds the
// window for the length of its call.
void Paginor::ShowComposingProgress() {
    if (m_progress) return;
    const auto progress = std::make_shared<Impresora_Imprimiendo>(m_document, m_thread->printing);
    m_progress = progress;
    progress->ShowComposing();
}

bool Paginor::ShowProgressPage(int32_t page) {
    const auto progress = m_progress;
    if (!progress) return false;
    progress->SetPage(page);
    progress->BringToFront();
    return true;
}

void Paginor::CloseProgress() {
    m_progress.reset();
}

// Direct printing does not come this way: a report that the host ends during a run must not be lost.
void Paginor::PrintCommand() {
    if (m_bImprimiendo) return g_platform.messages->Beep();
    Preview_Imprimir();
}

void Paginor::Preview_Imprimir() {
    const auto report = Report();
    if (!report->TieneInformacion()) {
        // A report without a single page is refused with a beep, a blank one without a sound.
        if (report->LastPage() < 1) g_platform.messages->Beep();
        return;
    }
    {
        const Raised printing(m_bImprimiendo);
        PrintingState& state = m_thread->printing;
        state.models.LoadIfEmpty();
        state.g_bCancelarImpresion = false;
        // This run prints a direct report, so ending it must not do so as well.
        if (report == m_document && !FinishedReport(DirectPrinting::Skipped)) return;
        if (!PrintRun(report, state).Print()) return;
    }
    // If the host has begun its next report meanwhile, the windows belong to that one.
    if (report != m_document) return;
    CloseProgress();
    Routine{kPaginor, "Preview_Imprimir"}.Step(90, [&] { UnloadThis(); });
}

}  // namespace velmora
