// Stored pages drawn on a Windows printer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "document/document.h"
#include "document/page_text.h"
#include "platform/printers.h"

namespace velmora {

// One copy of a report: the font that a page leaves is the one that the next begins with.
class DrawnRenderer {
public:
    // `wide`: the report is turned to landscape to fit, with smaller type and closer lines.
    DrawnRenderer(Document& report, DrawnJob& device, bool wide);

    // Draws on the sheet that the caller has started. Reports its own errors; after Cancel the page stays
    // partly drawn. False when it was the printer that failed, so that the caller ends the run.
    bool ImprimePagina(int32_t page);

private:
    void DrawPage(int32_t page);
    void ResetPosition();
    bool DrawHeader(std::string_view page);
    bool DrawTitle(std::string title);
    bool DrawPictures(std::string_view page);
    bool DrawBody(PageScanner scanner);
    bool DrawRun(std::string_view run, int32_t headerPitch);
    void ApplyCode(const Token& token);
    void ApplyFontCode(const Token& token);
    void DrawFooter(std::string_view footer);

    bool Print(std::string_view text);
    void NewLine();
    void SetLineSpacing(int32_t linesPerInch);
    void EndDoubleWidth();
    void ResetFont();
    void CalcularFontSize(int32_t pitch);
    void PrnSetPrinterFont();

    Document& m_report;
    const ReportSettings& m_settings;
    DrawnJob& m_oSalida;
    const bool m_bHorizontal;
    PrinterFont m_font;

    PaperPoint m_position;
    int32_t m_leftOffset = 0;
    int32_t m_lineHeight = 0;
    double m_sizeBeforeDoubleWidth = 0;
    std::string m_scratch;
    bool m_givenUp = false;
};

}  // namespace velmora
