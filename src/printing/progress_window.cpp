/*
 * Writes the lines of the progress window and turns its button into two flags, one on the report
 * and one in the printing state, which the working loops look at.
 */
#include "printing/progress_window.h"

#include <utility>

#include "common/code_page.h"
#include "platform/platform.h"

namespace velmora {

using Line = PrintProgress::Line;

Impresora_Imprimiendo::Impresora_Imprimiendo(std::shared_ptr<Document> report, PrintingState& state)
    : m_report(std::move(report)),
      m_state(state),
      m_window(g_platform.printWindows->NewProgress([this] { Command1_Click(); })) {}

void Impresora_Imprimiendo::ShowComposing() {
    m_window->SetLine(Line::Pagina, L"Imprimiendo página 1 ");
    m_window->SetLine(Line::Reporte, QuotedName());
    m_window->Show();
}

void Impresora_Imprimiendo::ShowPrinting(const std::wstring& printer) {
    m_window->SetLine(Line::Reporte, QuotedName() + L"  en la impresora:");
    m_window->SetLine(Line::Impresora, printer);
    m_window->Show();
}

void Impresora_Imprimiendo::SetPage(int32_t page) {
    m_window->SetLine(Line::Pagina, L"Imprimiendo página " + std::to_wstring(page));
}

// Stops nothing by itself: PrintDrawnCopy finishes the sheet in hand and sees the flag before the
// next one.
void Impresora_Imprimiendo::Command1_Click() {
    m_report->m_bCancelar = true;
    m_state.g_bCancelarImpresion = true;
}

std::wstring Impresora_Imprimiendo::QuotedName() const {
    return L'"' + ToWide(m_report->settings.m_sReporteNombre) + L'"';
}

}  // namespace velmora
