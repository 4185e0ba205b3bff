// A finished report as a PDF file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "document/document.h"

namespace velmora {

// What the export takes from the preview.
class PdfPreview {
public:
    virtual ~PdfPreview() = default;

    // The page with its find hits marked; nothing when no search has found any.
    virtual std::optional<std::string> MarkedPage(int32_t page) = 0;
    // Tries the report's custom font, and warns once when it is not installed.
    virtual void PrnSetPreviewFont() = 0;
    virtual void ResetFont() = 0;
};

struct PdfRequest {
    // Blank asks the user for the file, and shows a progress window in which the export can be cancelled.
    std::wstring p_sPath;
    bool p_bAbrir = false;  // Open the file afterwards, also when the user cancelled half way.
    // 0 for the report's first and last pages. A last page without a first is exported alone.
    int32_t p_iHojaIni = 0;
    int32_t p_iHojaFin = 0;
};

// True when the file was written completely. It runs the message queue, so the caller holds the report.
bool ExportPdf(Document& report, PdfPreview& preview, const PdfRequest& request);

}  // namespace velmora
