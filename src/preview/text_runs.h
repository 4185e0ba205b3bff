// Puts runs of text on the preview's picture, and changes its font and colour only when a run needs it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "document/report_settings.h"
#include "platform/preview_surface.h"

namespace velmora {

struct RunLook {
    Colour ink = kBlack;
    Colour background = kWhite;
    double points = 0;
    TextStyle style;
};

// Points at that zoom. A pitch that has no size gets a message and 6 points.
double PreviewFontSize(int32_t pitch, const FontState& font, double zoom);

class TextRuns {
public:
    TextRuns(std::shared_ptr<PreviewSurface> preview, std::shared_ptr<PreviewSurface> scratch);

    // Gives where the run ends, drawn or not. That may be between two pixels: rounding each shrunk run
    // would move a column by as much as the line has runs before it.
    double txtOut(double x, int32_t y, std::string_view text, const RunLook& look);

    // A font that cannot be set gives way to the report's own, with one warning for each report.
    void PrnSetPreviewFont(FontState& font);
    void ResetFont();

    const std::shared_ptr<PreviewSurface> picPreview;

private:
    void Prepare(const RunLook& look, bool small);
    double WriteDirectly(double x, int32_t y, std::string_view text, Colour background, double widening);
    double WriteShrunk(double x, int32_t y, std::string_view text, const RunLook& look);
    // False when the area is out of view; otherwise it has its background.
    bool Clear(PixelRect area, Colour background);

    const std::shared_ptr<PreviewSurface> picScale;

    // What the surfaces were last given.
    std::string m_fontName;
    double m_dTxtOutTamano = 0;
    Colour m_lTxtColorTexto = kBlack;
    TextStyle m_style;
};

}  // namespace velmora
