// The PDF export.
#include "control/paginor.h"
#include "export/pdf_export.h"

namespace velmora {
namespace {

class NoPreview : public PdfPreview {
public:
    std::optional<std::string> MarkedPage(int32_t) override { return std::nullopt; }
    void PrnSetPreviewFont() override {}
    void ResetFont() override {}
};

}  // namespace

bool Paginor::SAVE_PDF(const std::wstring& path) {
    return EXPORT_PDF(false, path);
}

bool Paginor::EXPORT_PDF(bool openAfterwards, const std::wstring& path) {
    const auto report = FinishedReport();
    if (!report) return false;
    NoPreview preview;
    return ExportPdf(*report, preview, {path, openAfterwards});
}

}  // namespace velmora
