// Lengths in the screen's pixels.
#pragma once

#include <cstdint>

#include "common/numbers.h"
#include "document/images.h"
#include "platform/pictures.h"

namespace velmora {

inline constexpr int kRealSize = 100;  // The zoom is a percentage.

inline double Zoomed(double length, double zoom) {
    return length * zoom / kRealSize;
}

inline int32_t TwipsToPixels(double twips, int pixelsPerInch) {
    return ToLong(twips * pixelsPerInch / kTwipsPerInch);
}

// A picture's box, from centimetres to pixels at that zoom.
inline PictureBox BoxInPixels(PictureBox box, double zoom, Resolution screen) {
    const auto pixels = [&](float centimetres, int perInch) {
        return ToSingle(ToSingle(Zoomed(centimetres, zoom)) / kCentimetresPerInch * perInch);
    };
    return {pixels(box.x, screen.x), pixels(box.y, screen.y), pixels(box.width, screen.x),
            pixels(box.height, screen.y)};
}

}  // namespace velmora
