/*
 * Turns a report into a PDF file from start to finish. ExportPdf settles the path and opens the
 * writer, WriteReport prepares pictures, paper, progress window and renderer and draws the pages
 * in turn, and the outcome then decides what becomes of the file: a failure discards it, a cancel
 * keeps it. Failures show either as a false Step or in the writer's own Failed, so both are asked.
 */
#include "export/pdf_export.h"

#include <algorithm>
#include <memory>

#include "common/text.h"
#include "export/export_file.h"
#include "export/pdf_page_renderer.h"
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "platform/shell.h"

namespace velmora {
namespace {

using Outcome = PdfPageRenderer::Outcome;

constexpr ExportFormat kPdfFormat = {L"EXPORT_PDF", L".pdf", L"Exportación pdf (*.pdf)|*.pdf|"};
constexpr std::string_view kUntitled = "Quorvel.pdf";

std::unique_ptr<ExportProgress> ShowProgress(int32_t pageCount) {
    auto window = g_platform.exportProgress->Show(ExportProgressWindows::Kind::EXPORTA_PDF);
    window->SetCaption(L"Exportación a PDF ");
    window->SetLabel(L"Creando documento PDF");
    window->SetMaximum(pageCount);
    window->BringToFront();
    return window;
}

void DeclareFonts(clsPdfWriter& writer) {
    writer.LoadFont(kPdfTimes, "Times New Roman", FontStyle::Regular);
    writer.LoadFont(kPdfCourier, "Courier New", FontStyle::Regular);
    writer.LoadFont(kPdfCourierBold, "Courier New", FontStyle::Bold);
}

// Everything between the opening and the closing of the file.
Outcome WriteReport(Document& report, PdfPreview& preview, const PdfRequest& request, clsPdfWriter& writer,
                    bool interactive) {
    // Readers refuse a file with no page, so a report that has none gets an empty one.
    const int32_t pageCount = std::max(report.LastPage(), 1);
    PdfPictures pictures(writer);
    PdfLayout layout{};
    std::unique_ptr<ExportProgress> progress;
    // Holds a bare pointer to the progress window, so it is declared after it and destroyed before
    // it.
    std::optional<PdfPageRenderer> renderer;
    const auto step = [&](int line, auto action) {
        return kExportPdf.Step(line, action) && !writer.Failed();
    };

    writer.SetScaleMode(PdfUnit::Centimetres);
    // Comes before the paper, as SetUpPaper may measure a line in kPdfCourier.
    DeclareFonts(writer);
    // The first failure skips the rest, so the renderer is built only with the pictures loaded,
    // the layout set and, when interactive, the window open.
    const bool ready =
        step(30, [&] { pictures.Load(report); }) && step(40, [&] { layout = SetUpPaper(writer, report); }) &&
        (!interactive || step(50, [&] { progress = ShowProgress(pageCount); })) &&
        step(60, [&] { renderer.emplace(report, preview, writer, pictures, layout, progress.get()); });
    if (!ready) return Outcome::Failed;

    // In a report of 10 pages, 0 and 0 give 1 to 10, a first page of 3 alone gives 3 to 10, and a
    // last page of 5 alone gives 5 to 5.
    const int32_t last = request.p_iHojaFin > 0 ? request.p_iHojaFin : pageCount;
    const int32_t first = request.p_iHojaIni > 0 ? request.p_iHojaIni : std::max(request.p_iHojaFin, 1);
    g_platform.queue->Run();
    Outcome outcome = Outcome::Drawn;
    for (int32_t page = first; page <= last && outcome == Outcome::Drawn; ++page) {
        if (progress) progress->SetValue(page);
        outcome = renderer->Render(page);
    }
    return outcome;
}

}  // namespace

bool ExportPdf(Document& report, PdfPreview& preview, const PdfRequest& request) {
    const std::string& name = report.settings.m_sReporteNombre;
    const bool interactive = Trim(request.p_sPath).empty();
    std::optional<std::wstring> file;
    // `file` stays empty after a failed step as well as after a cancel, and the next line ends the
    // export for both.
    kExportPdf.Step(10, [&] { file = interactive ? AskForExportFile(kPdfFormat, name) : request.p_sPath; });
    if (!file) return false;

    clsPdfWriter writer;
    if (!kExportPdf.Step(20, [&] { writer.SetTitle(name.empty() ? kUntitled : name); })) return false;
    if (!writer.InitPDFFile(*file)) return false;
    // A file that lacks what the user gave up is no reason to lose the older one.
    const Outcome outcome = WriteReport(report, preview, request, writer, interactive);
    if (outcome == Outcome::Failed || writer.Failed()) {
        writer.DiscardPDFFile();
        return false;
    }
    writer.ClosePDFFile();
    if (writer.Failed()) return false;

    // When opening fails the result is false, though the finished file stays on the disk.
    if (request.p_bAbrir && !kExportPdf.Step(70, [&] { g_platform.shell->OpenDocument(*file); }))
        return false;
    return outcome == Outcome::Drawn;
}

}  // namespace velmora
