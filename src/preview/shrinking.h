// Shrinks text into place by averaging. Dropping rows and columns, as a plain stretch does, loses strokes,
// and an 8 becomes a 3.
#pragma once

#include <cstdint>

#include "platform/preview_surface.h"

namespace velmora {

// Rows from the top down, each pixel 0x00RRGGBB.
struct PixelRows {
    uint32_t* pixels;
    PixelSize size;
    int32_t stride;
};

// Lays `ink` on the target as densely as the text, black on white, covers each pixel of the box.
void ShrinkText(const PixelRows& text, const PixelRows& target, ShrunkBox box, Colour ink);

}  // namespace velmora
