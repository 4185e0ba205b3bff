/*
 * Picks the paper, the line step and the layout height that a report gets, and the font size for
 * its pitch. SetUpPaper branches on orientation and then on paper kind; the automatic and 15-inch
 * kinds in portrait go through WidenIfNeeded, which measures the longest line. PointsOfPitch feeds
 * both that measurement and PreviewFontSizePDF, so both go by the same table of sizes.
 */
#include "export/pdf_layout.h"

#include <algorithm>
#include <optional>

#include "common/auxilor.h"
#include "common/numbers.h"
#include "document/geometry.h"
#include "document/page_text.h"

namespace velmora {
namespace {

constexpr float kLetterWidth = 21.59f;
constexpr float kLetterHeight = 27.94f;
constexpr float kLegalHeight = 35.56f;
constexpr float kA4WidthPoints = 595.2f;

constexpr float kLegalLayoutHeight = 35.5f;
constexpr float kA4LayoutHeight = 30;
constexpr float kLandscapeLayoutHeight = 22;

constexpr double kFallbackPoints = 6;

// Nothing for an unknown pitch, so that the caller decides: WidenIfNeeded quietly takes 6 points,
// PreviewFontSizePDF shows a message first.
std::optional<double> PointsOfPitch(int32_t cpi) {
    switch (cpi) {
        case vbletra10cpi: return 11.25;
        case vbletra12cpi: return 8;
        case vbletra17cpi: return 7.2;
        case vbLetra20Cpi: return 6;
        default: return std::nullopt;
    }
}

float Centimetres(int32_t twips) {
    return ToSingle(static_cast<double>(twips) / kTwipsPerInch * kCentimetresPerInch);
}

// In characters, over all pages: a reopened report knows the longest line of its first page only.
size_t LongestLine(const Document& report) {
    size_t longest = 0;
    for (int32_t page = 1; page <= report.Pages().Count(); ++page) {
        const std::string_view text = report.Pages().Body(page);
        auto scanner =
            report.settings.HasAutomaticHeader() ? PageScanner::BelowFirstLine(text) : PageScanner(text);
        size_t line = 0;
        for (Token token; scanner.Next(token);) {
            if (token.kind == Token::Kind::LineEnd) line = 0;
            // Codes split a line into several runs, so their lengths add up until the line ends:
            // runs of 30 and 50 characters make a line of 80.
            if (token.kind == Token::Kind::Text) longest = std::max(longest, line += token.text.size());
        }
    }
    return longest;
}

// The paper keeps its width unless columns would fall beyond its right edge.
void WidenIfNeeded(clsPdfWriter& writer, const Document& report, float paperWidth) {
    const double points = PointsOfPitch(report.settings.m_lTamanoLetra).value_or(kFallbackPoints);
    // Characters in Courier are all equally wide, so blanks can stand for any text of that length.
    const float line = writer.length(std::string(LongestLine(report), ' '), kPdfCourier, ToSingle(points));
    // On 21 cm paper a line of 25 reaches 25.45, so the paper becomes 25.9, with the margin on
    // both sides.
    if (kPdfLeftMargin + line > paperWidth) writer.SetPaperWidth(line + 2 * kPdfLeftMargin);
}

void SetCustomPaper(clsPdfWriter& writer, float width, float height) {
    writer.SetPaperWidth(width);
    writer.SetPaperHeight(height);
}

float SetUpPortrait(clsPdfWriter& writer, const Document& report) {
    const float a4Width = writer.ToUser(kA4WidthPoints);
    switch (report.settings.m_lTipoPapel) {
        case vbPapelCarta: writer.SetPaperSize(PdfPaper::Letter); return kLetterHeight;
        case vbPapelOficio: SetCustomPaper(writer, kLetterWidth, kLegalHeight); return kLegalLayoutHeight;
        case vbPapelAutomatico: {
            // This width is reckoned at 17 characters to the inch, which is too little for larger letters.
            const float width = Centimetres(AutomaticPaperTwips(report.MaxLinea()));
            // The reckoned width is set first, because WidenIfNeeded changes the paper only when
            // it must; in the reverse order this would undo the widening.
            SetCustomPaper(writer, width, kLetterHeight);
            WidenIfNeeded(writer, report, width);
            return kLetterHeight;
        }
        case vbPapelAutomaticoNoLandScape: WidenIfNeeded(writer, report, a4Width); return kA4LayoutHeight;
        case vbPapel15Pulgadas: WidenIfNeeded(writer, report, a4Width); return kLetterHeight;
        default: return kLetterHeight;
    }
}

// A page that is wider than high, not a rotated one.
float SetUpLandscape(clsPdfWriter& writer, const Document& report) {
    const bool legal = report.settings.m_lTipoPapel == vbPapelOficio;
    // Width and height change places: legal becomes 35.56 wide and 21.59 high.
    SetCustomPaper(writer, legal ? kLegalHeight : kLetterHeight, kLetterWidth);
    return kLandscapeLayoutHeight;
}

}  // namespace

PdfLayout SetUpPaper(clsPdfWriter& writer, const Document& report) {
    const float lineStep = Centimetres(CalculaTwipsByLine(report.settings.m_lLineasxPulgada));
    switch (report.settings.m_lOrientacion) {
        case vbPapelVertical: return {SetUpPortrait(writer, report), lineStep};
        case vbPapelHorizontal: return {SetUpLandscape(writer, report), lineStep};
        // Any other orientation leaves the writer's paper as it is.
        default: return {kLetterHeight, lineStep};
    }
}

double PreviewFontSizePDF(int32_t cpi, const FontState& font) {
    if (font.m_bFuentePropia) return font.m_dFuenteTamano;
    if (const auto points = PointsOfPitch(cpi)) return *points;
    MsgBox(L"No de cpi equivocado.", BoxStyle::Exclamation);
    return kFallbackPoints;
}

}  // namespace velmora
