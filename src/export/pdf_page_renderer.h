// Lays a report's pages onto PDF pages: header, pictures, text runs and footer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/error.h"
#include "document/document.h"
#include "document/page_header.h"
#include "document/page_text.h"
#include "export/pdf_export.h"
#include "export/pdf_layout.h"
#include "export/pdf_pictures.h"
#include "pdf/pdf_writer.h"
#include "platform/export_progress.h"

namespace velmora {

inline constexpr Routine kExportPdf{kPaginor, "EXPORT_PDF"};

// One serves a whole export: colour, underline and a custom font carry over from page to page.
class PdfPageRenderer {
public:
    enum class Outcome { Drawn, Cancelled, Failed };

    // A silent export has no progress window.
    PdfPageRenderer(Document& report, PdfPreview& preview, clsPdfWriter& writer, const PdfPictures& pictures,
                    PdfLayout layout, const ExportProgress* progress);

    // Runs the message queue. A page that is begun is ended, whatever the outcome.
    Outcome Render(int32_t page);

private:
    // False once the page is not to be drawn further.
    template <typename Action>
    bool Step(int line, Action&& action);

    void DrawPage(int32_t page);
    void DrawHeader(std::string_view page);
    void DrawTitle(std::string& title);
    void DrawPictures(std::string_view page);
    // False when the page stops before the end of its text.
    bool Walk(PageScanner scanner);
    void DrawRun(std::string_view run, HeaderPitchCounter& pitches);
    void ApplyCode(const Token& token);
    void ApplyFontCode(const Token& token);
    void DrawFooter(std::string_view footer);
    // A whole line in black, whose codes are not read.
    void DrawLine(std::string_view line, int32_t pitch);

    void SetPitch(int32_t cpi) { m_size = PreviewFontSizePDF(cpi, m_customFont); }
    void EndDoubleWidth();
    void NewLine();

    Document& m_report;
    PdfPreview& m_preview;
    clsPdfWriter& m_writer;
    const PdfPictures& m_pictures;
    const PdfLayout m_layout;
    const ExportProgress* const m_progress;

    // Copies: while the queue runs, the host may set its next report's headers, and the preview draw a page.
    const StandingSettings m_standing;
    FontState m_customFont;

    Outcome m_outcome = Outcome::Drawn;
    float m_x = kPdfLeftMargin;
    float m_y = 0;  // Downwards from the layout's height.
    std::string_view m_font = kPdfCourier;
    double m_size = 0;
    double m_sizeBeforeDoubleWidth = 0;  // 0 outside double width.
    bool m_underline = false;
    int32_t m_colour = kPdfBlack;
    int32_t m_colourBeforeRed = kPdfBlack;
    bool m_inHit = false;
    int32_t m_sheet = 0;
    std::string m_scratch;
};

}  // namespace velmora
