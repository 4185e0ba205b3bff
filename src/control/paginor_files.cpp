// The saved report, and the worksheet, CSV and text exports.
#include <utility>

#include "common/auxilor.h"
#include "common/error.h"
#include "control/paginor.h"
#include "document/geometry.h"
#include "export/csv_export.h"
#include "export/saved_report.h"
#include "export/text_export.h"
#include "export/worksheet_export.h"
#include "platform/platform.h"
#include "platform/shell.h"

namespace velmora {
namespace {

constexpr const wchar_t* kSavedReportFilter = L"Ordanix Viewer (*.VMR)|*.vmr|";

}  // namespace

bool Paginor::ArchivoGrabar(std::wstring& path) {
    return SaveReport(*Report(), path);
}

bool Paginor::ArchivoLeer(std::wstring& path) {
    constexpr Routine routine{kPaginor, "ArchivoLeer"};
    path = SavedReportBase(path);
    if (path.empty()) return false;
    const std::wstring file = path + kSavedReportExtension;

    std::variant<SavedReport, Refusal> read;
    if (!routine.Step(10, [&] { read = ReadSavedReport(file, g_platform.shell->TemporaryFolder()); }))
        return false;
    if (const auto* refusal = std::get_if<Refusal>(&read)) {
        ReportRefusal(*refusal, file);
        return false;
    }

    // Only a file that is good from end to end costs the report held. From here on any step may let the host
    // begin its next report, which the rest must leave alone.
    const auto report = BeginReport(true, true, false);
    const auto step = [&](int line, auto action) {
        return report == m_document && routine.Step(line, action);
    };
    return step(20, [&] { std::get<SavedReport>(std::move(read)).MoveInto(*report); }) &&
           step(30, [&] { SetPreviewCaption(report->settings.m_sReporteNombre); }) &&
           step(40, [&] { CalcularFontSize(report->settings.m_lTamanoLetra); }) &&
           step(50, [&] { SetScrollBar(); }) && step(60, [&] { PreviewShowBackGround(); });
}

void Paginor::cmdGrabar() {
    Routine{kPaginor, "cmdGrabar"}.Step(10, [&] {
        const auto report = Report();
        if (!report->TieneInformacion()) return;
        std::wstring path = L"C:\\" + fFileName(report->settings.m_sReporteNombre) + kSavedReportExtension;
        // The report that the user was looking at, even if the host begins another while the dialog is open.
        if (OpenFile(path, kSavedReportFilter) && SaveReport(*report, path)) {
            MsgBox(L"Se ha generado el archivo " + path, BoxStyle::Exclamation);
        }
    });
}

void Paginor::cmdLeer() {
    Routine{kPaginor, "cmdLeer"}.Step(10, [&] {
        std::wstring path;
        if (OpenFile(path, kSavedReportFilter, true)) ArchivoLeer(path);
    });
}

void Paginor::EXPORT_CSV() {
    if (const auto report = FinishedReport()) ExportCsv(*report);
}

void Paginor::EXPORT_XLS() {
    if (const auto report = FinishedReport()) ExportWorksheet(*report);
}

void Paginor::EXPORT_TXT(int16_t kind) {
    const EscapeCodes codes = kind == kTextWithCodes ? EscapeCodes::Sent : EscapeCodes::LeftOut;
    if (const auto report = FinishedReport()) ExportText(*report, codes, m_thread->printing.models);
}

}  // namespace velmora
