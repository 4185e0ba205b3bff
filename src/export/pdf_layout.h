// The paper, fonts and sizes that a report takes in a PDF. Lengths are in centimetres.
#pragma once

#include <cstdint>
#include <string_view>

#include "document/document.h"
#include "pdf/pdf_writer.h"

namespace velmora {

inline constexpr float kPdfLeftMargin = 0.45f;

inline constexpr std::string_view kPdfTimes = "Fnt1";
inline constexpr std::string_view kPdfCourier = "Fnt2";
inline constexpr std::string_view kPdfCourierBold = "Fnt3";

struct PdfLayout {
    float height;  // Baselines are measured down from this height, which is not always the paper's.
    float lineStep;
};

// Gives the writer, whose unit must be the centimetre, the report's paper.
PdfLayout SetUpPaper(clsPdfWriter& writer, const Document& report);

// Points: those of the custom font while there is one. A pitch that has no size gets a message and 6 points.
double PreviewFontSizePDF(int32_t cpi, const FontState& font);

}  // namespace velmora
