// The members that configure a report.
#include "common/error.h"
#include "common/text.h"
#include "control/paginor.h"

namespace velmora {

// Kept in m_standing and not in the settings of the report held. Line breaks become blanks, so the
// name stays on one line.
void Paginor::ConfigurarEmpresa(std::string_view name) {
    m_standing.m_sEmpresaNombre = LineBreaksToBlanks(name);
}

void Paginor::ConfigurarSistema(std::string_view system) {
    m_standing.m_sSistema = LineBreaksToBlanks(system);
}

void Paginor::ConfigurarEncabezado(int32_t kind) {
    m_document->settings.m_lTipoEncabezado = kind;
}

// PreviewShowBackGround reads this flag and then shows nothing, so it has to be set before the
// first page is stored.
void Paginor::ConfigurarDirectoArchivo() {
    m_document->settings.m_bDirectoArchivo = true;
}

// All four flags are overwritten at each call; a caller that wants to change one must pass the
// present values of the others.
void Paginor::ConfigurarImpresion(bool manual, bool verify, bool printDate, bool printSheetNumbers) {
    ReportSettings& settings = m_document->settings;
    settings.m_bManual = manual;
    settings.m_bVerificarImpresion = verify;
    settings.m_bImprimirFecha = printDate;
    settings.m_bImprimirNumHojas = printSheetNumbers;
}

void Paginor::ConfigurarPagina(int32_t pitch, int32_t linesPerInch, int32_t paper, int32_t orientation,
                               int16_t bodyLines) {
    Report()->ConfigurarPagina(pitch, linesPerInch, paper, orientation, bodyLines);
    // A new orientation changes the shape of the page, so the scroll bar is set again. With
    // kUnchanged this is skipped, and the preview is not loaded just for it.
    if (orientation != kUnchanged) SetScrollBar();
}

void Paginor::ConfigurarDirectoImpresora(bool textPrinter, std::wstring_view printer,
                                         std::wstring_view model) {
    ReportSettings& settings = m_document->settings;
    settings.m_sImpresoraWindows = printer;
    settings.m_sImpresoraTexto = model;
    settings.m_bImpresoraMatriz = textPrinter;
    // With this flag up PreviewPageStored returns early, so stored pages are not passed to the
    // preview. Both names are kept whichever kind of printer is chosen.
    settings.m_bDirectoImpresora = true;
}

void Paginor::Encabezado(std::string_view text, int32_t alignment, int16_t position, int32_t pitch) {
    Report()->Encabezado(std::string(text), alignment, position, pitch);
}

void Paginor::Encabezado_Borrar() {
    m_document->Encabezado_Borrar();
}

void Paginor::Encabezado_RFC(std::string_view description) {
    Report()->Encabezado_RFC(description);
}

void Paginor::PiePagina(std::string_view text, uint8_t number) {
    Report()->PiePagina(text, number);
}

void Paginor::Reporte_Nombre(std::string_view name) {
    const auto report = Report();
    report->Reporte_Nombre(name);
    // The caption is taken from the settings after the report has dealt with the name, not from
    // the argument. The local pointer makes sure that it is read from the report that was just
    // named.
    SetPreviewCaption(report->settings.m_sReporteNombre);
}

void Paginor::Reporte_Rango(std::string_view range, int32_t pitch) {
    m_document->Reporte_Rango(range, pitch);
}

// The report is taken before the step, and its own symbols are used to turn the widths into text.
// If that conversion fails, the assignment is not reached and the earlier widths stay.
void Paginor::ExcelColWidth(const Variant& widths) {
    const auto report = Report();
    Routine{kPaginor, "ExcelColWidth"}.Step(
        10, [&] { report->settings.m_sExcelColWidth = ToText(widths, report->symbols); });
}

}  // namespace velmora
