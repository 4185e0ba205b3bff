/*
 * Writes runs of text on the preview's picture and tells where each run ends, so that the next can
 * follow it. txtOut brings fonts and ink up to date through Prepare, then sends each piece either
 * straight to the picture or, if it is small, by way of a scratch picture. Both ways ask Clear
 * whether the place is in view before they write. The font, size, style and ink last set are
 * remembered, so whatever changes them on the pictures must keep those fields in step.
 */
#include "preview/text_runs.h"

#include <algorithm>
#include <utility>

#include "common/auxilor.h"
#include "common/code_page.h"
#include "common/error.h"
#include "common/numbers.h"
#include "preview/screen_units.h"

namespace velmora {
namespace {

// Smaller text is written at the scratch picture's size and shrunk into place.
constexpr double kSmallestDirectPoints = 7.2;
constexpr float kScratchPoints = 9;
constexpr int kThousandths = 1000;
// So that no line, however long, needs a wide scratch picture.
constexpr size_t kLongestPiece = 256;

struct PitchSize {
    int32_t pitch;
    double points;
};

constexpr PitchSize kPitchSizes[] = {
    {vbletra10cpi, 11.25}, {vbletra12cpi, 8.25}, {vbletra17cpi, 7.2}, {vbLetra20Cpi, 6}};
constexpr double kUnknownPitchPoints = 6;

}  // namespace

// A font of the report's own brings its own size; otherwise the pitch picks one from the table, so
// vbletra12cpi at 200 percent gives 16.5 points. An unknown pitch shows a message and goes on with
// 6 points.
double PreviewFontSize(int32_t pitch, const FontState& font, double zoom) {
    if (font.m_bFuentePropia) return Zoomed(font.m_dFuenteTamano, zoom);
    for (const PitchSize& size : kPitchSizes) {
        if (size.pitch == pitch) return Zoomed(size.points, zoom);
    }
    MsgBox(L"No de cpi equivocado.", BoxStyle::Exclamation);
    return Zoomed(kUnknownPitchPoints, zoom);
}

TextRuns::TextRuns(std::shared_ptr<PreviewSurface> preview, std::shared_ptr<PreviewSurface> scratch)
    : picPreview(std::move(preview)), picScale(std::move(scratch)) {
    ResetFont();
    picScale->SetFontSize(kScratchPoints);
}

double TextRuns::txtOut(double x, int32_t y, std::string_view text, const RunLook& look) {
    if (look.points <= 0) return x;
    return Routine{kPaginor, "txtOut"}.Result([&] {
        const bool small = look.points < kSmallestDirectPoints;
        Prepare(look, small);
        // The picture takes no larger font. What follows the run stands where the run's full size ends it.
        constexpr double kLargest = PreviewSurface::kLargestPoints;
        // A run at twice the largest size is written at the largest, but its end is moved on by
        // twice the measured width.
        const double widening = !small && look.points > kLargest ? look.points / kLargest : 1;
        double end = x;
        // The end is carried from piece to piece unrounded, so rounding errors do not add up along
        // a line.
        for (size_t start = 0; start < text.size(); start += kLongestPiece) {
            const std::string_view piece = text.substr(start, kLongestPiece);
            end = small ? WriteShrunk(end, y, piece, look)
                        : WriteDirectly(end, y, piece, look.background, widening);
        }
        return end;
    });
}

// A small run leaves the preview's font size and its remembered value alone, as its letters are
// written on the scratch picture. What is remembered is the size asked for, not the capped one, so
// a repeated oversized run still matches.
void TextRuns::Prepare(const RunLook& look, bool small) {
    if (!small && look.points != m_dTxtOutTamano) {
        picPreview->SetFontSize(std::min(ToSingle(look.points), PreviewSurface::kLargestPoints));
        m_dTxtOutTamano = look.points;
    }
    if (look.style != m_style) {
        picScale->SetFontStyle(look.style);
        picPreview->SetFontStyle(look.style);
        m_style = look.style;
    }
    // The ink goes to the preview's picture alone; the scratch text is coloured when it is shrunk
    // into place.
    if (look.ink != m_lTxtColorTexto) {
        picPreview->SetInk(look.ink);
        m_lTxtColorTexto = look.ink;
    }
}

double TextRuns::WriteDirectly(double x, int32_t y, std::string_view text, Colour background,
                               double widening) {
    const PixelSize extent = picPreview->Measure(text);
    const PixelRect area{ToLong(x), y, ToLong(x + extent.width),
                         ToLong(static_cast<double>(y) + extent.height)};
    if (Clear(area, background)) picPreview->Write(area.left, y, text);
    return x + extent.width * widening;
}

double TextRuns::WriteShrunk(double x, int32_t y, std::string_view text, const RunLook& look) {
    const PixelSize extent = picScale->Measure(text);
    // Sizes are scaled as whole thousandths of a point. For 6 points the ratio is 6000 to 9000, so
    // text measuring 90 by 15 gets a box 60 wide and 10 high.
    const int32_t size = ToLong(look.points * kThousandths);
    const int32_t scratchSize = ToLong(kScratchPoints * kThousandths);
    const ShrunkBox box{x, static_cast<double>(extent.width) * size / scratchSize, y,
                        MulDivRound(extent.height, size, scratchSize)};

    if (Clear({ToLong(x), y, ToLong(x + box.width), ToLong(static_cast<double>(y) + box.height)},
              look.background)) {
        const PixelSize room = picScale->Size();
        // The scratch picture grows to the largest extent so far in each direction and is kept for
        // later runs.
        if (room.width < extent.width || room.height < extent.height)
            picScale->Resize({std::max(room.width, extent.width), std::max(room.height, extent.height)});
        // Wipes out what an earlier piece left there, which would otherwise be shrunk in with this
        // one.
        picScale->Fill({0, 0, extent.width, extent.height}, kWhite);
        picScale->Write(0, 0, text);
        picPreview->WriteShrunk(*picScale, extent, box);
    }
    // The end moves on even when nothing was written, so a run that starts left of the view still
    // comes into it at the right place.
    return x + box.width;
}

// False means that the area lies outside the picture and the text can be skipped.
bool TextRuns::Clear(PixelRect area, Colour background) {
    const PixelSize view = picPreview->Size();
    if (area.left >= view.width || area.top >= view.height || area.right < 0 || area.bottom < 0) return false;
    // White is not painted, or a line's blanks would wipe out the pictures under it.
    if (background != kWhite) picPreview->Fill(area, background);
    return true;
}

void TextRuns::PrnSetPreviewFont(FontState& font) {
    const std::string name = font.m_sFuenteNombre;
    if (picPreview->SetFontName(name) && picScale->SetFontName(name)) {
        m_fontName = name;
        return;
    }
    // The flag lives in the font's state, so the message is shown once for that state, however
    // many fonts are refused.
    if (!std::exchange(font.m_bAvisoFuente, true)) {
        MsgBox(L"No se encontró la fuente " + ToWide(name) + L"\r\nSe utilizará la fuente predetermianda: " +
                   ToWide(kPreviewFont),
               BoxStyle::Exclamation, L"Impresora");
    }
    font.m_sFuenteNombre = kPreviewFont;
    // The first picture may have taken the name before the second refused it. Forgetting the
    // remembered name makes ResetFont set both again and not return early.
    m_fontName.clear();
    ResetFont();
}

void TextRuns::ResetFont() {
    if (m_fontName == kPreviewFont) return;
    picPreview->SetFontName(kPreviewFont);
    picScale->SetFontName(kPreviewFont);
    m_fontName = kPreviewFont;
}

}  // namespace velmora
