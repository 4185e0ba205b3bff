/*
 * Scales a picture of dark text down into a box on the target and blends it there in the ink's
 * colour. For each target row, the source rows under it are first summed into one darkness per
 * source column; those columns are then summed for each target pixel. Both passes weight partly
 * covered cells by ForOverlap, and the total becomes the share of ink that Blend applies.
 */
#include "preview/shrinking.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

// Thin strokes would average out to a pale grey.
constexpr double kDarkening = 1.35;
constexpr int kFull = 255;

int Channel(uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & kFull);
}

// Calls add(index, length) for each of `count` unit cells that the span overlaps.
template <typename Add>
void ForOverlap(double start, double end, int32_t count, Add add) {
    // The span is cut to the cells that exist, so the callback gets valid indexes; an empty span
    // calls nothing.
    start = std::max(start, 0.0);
    end = std::min<double>(end, count);
    if (start >= end) return;
    for (auto i = static_cast<int32_t>(start); i < end; ++i)
        add(i, std::min(end, i + 1.0) - std::max<double>(start, i));
}

// A pixel has red in its high byte and the ink has it in its low byte, hence the crossed shifts.
// Adding 0.5 rounds the mix to the nearest value.
uint32_t Blend(uint32_t pixel, Colour ink, double cover) {
    const auto mixed = [&](int pixelShift, int inkShift) {
        const int under = Channel(pixel, pixelShift);
        return static_cast<uint32_t>(under + (Channel(ink, inkShift) - under) * cover + 0.5) << pixelShift;
    };
    return mixed(16, 0) | mixed(8, 8) | mixed(0, 16);
}

}  // namespace

void ShrinkText(const PixelRows& text, const PixelRows& target, ShrunkBox box, Colour ink) {
    if (box.width <= 0 || box.height <= 0) return;
    // Source pixels per target pixel. With 30 columns shrunk to 20 this is 1.5, so target pixel 1
    // spans 1.5 to 3: half of column 1 and all of column 2.
    const double across = text.size.width / box.width;
    const double down = static_cast<double>(text.size.height) / box.height;
    const auto column = [&](double x) {
        return static_cast<int32_t>(std::clamp<double>(x, 0, target.size.width));
    };
    const int32_t left = column(std::floor(box.left));
    const int32_t right = column(std::ceil(box.left + box.width));

    std::vector<double> darkness(static_cast<size_t>(text.size.width));
    for (int32_t y = std::max(box.top, 0); y < std::min(box.top + box.height, target.size.height); ++y) {
        std::ranges::fill(darkness, 0);
        ForOverlap((y - box.top) * down, (y - box.top + 1) * down, text.size.height,
                   [&](int32_t row, double part) {
                       const uint32_t* pixel = text.pixels + row * text.stride;
                       // One channel is enough, as the text is black on white.
                       for (double& sum : darkness) sum += part * (kFull - Channel(*pixel++, 8));
                   });

        uint32_t* const row = target.pixels + y * target.stride;
        for (int32_t x = left; x < right; ++x) {
            double sum = 0;
            ForOverlap((x - box.left) * across, (x - box.left + 1) * across, text.size.width,
                       [&](int32_t i, double part) { sum += part * darkness[static_cast<size_t>(i)]; });
            // The divisor is the sum of a wholly black patch. Half coverage thus gives 0.675 after
            // darkening, and the cap stops dense strokes from overshooting the ink.
            if (sum > 0)
                row[x] = Blend(row[x], ink, std::min(sum * kDarkening / (across * down * kFull), 1.0));
        }
    }
}

}  // namespace velmora
