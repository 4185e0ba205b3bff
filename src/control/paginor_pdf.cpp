// The PDF export.
#include <functional>
#include <utility>

#include "control/paginor.h"
#include "export/pdf_export.h"
#include "preview/preview.h"

namespace velmora {
namespace {

// Gives the PDF export the search marks and the preview's fonts. It keeps only a reference to the
// report, so whoever creates it must hold the report for longer.
class PreviewForPdf : public PdfPreview {
public:
    PreviewForPdf(Document& report, Finder finder, std::function<std::shared_ptr<Preview>()> preview)
        : m_report(report), m_finder(std::move(finder)), m_preview(std::move(preview)) {}

    std::optional<std::string> MarkedPage(int32_t page) override {
        // Without hits there is no marked text to offer, and the empty optional says so.
        if (m_finder.m_iHallazgos() == 0) return std::nullopt;
        return m_finder.ReplaceFind(m_report, page);
    }
    void PrnSetPreviewFont() override { m_preview()->Runs().PrnSetPreviewFont(m_report.font); }
    void ResetFont() override { m_preview()->Runs().ResetFont(); }

private:
    Document& m_report;
    const Finder m_finder;  // A copy: the host may begin another report while this one is exported.
    // A function and not a pointer: the preview is looked up at each use, so one that was unloaded
    // during the export is loaded again.
    const std::function<std::shared_ptr<Preview>()> m_preview;
};

}  // namespace

bool Paginor::SAVE_PDF(const std::wstring& path) {
    return EXPORT_PDF(false, path);
}

bool Paginor::EXPORT_PDF(bool openAfterwards, const std::wstring& path) {
    const auto report = FinishedReport();
    if (!report) return false;
    // The control's finder belongs to the current report. If finishing this one let the host begin
    // another, an empty finder is used, so that the other report's hits do not mark these pages.
    PreviewForPdf preview(*report, report == m_document ? m_preview.finder : Finder(),
                          [this] { return LoadedPreview(); });
    return ExportPdf(*report, preview, {path, openAfterwards});
}

}  // namespace velmora
