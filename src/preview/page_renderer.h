// Draws one stored page on the preview's picture: the sheet, its header, pictures, text and footer.
#pragma once

#include <cstdint>
#include <optional>

#include "document/document.h"
#include "preview/finder.h"
#include "preview/text_runs.h"

namespace velmora {

struct PagePlace {
    int32_t page = 0;
    PixelRect sheet;
    double zoom = 0;
    Resolution screen;
};

// Gives the area of the current hit when the page holds it. Reports its own errors, which leave the page
// partly drawn.
std::optional<PixelRect> RenderPage(Document& report, const Finder& finder, TextRuns& runs,
                                    const PagePlace& place);

}  // namespace velmora
