#include "win32/forms/sketch.h"

#include <algorithm>

#include "win32/services/gdi_surface.h"

namespace velmora {
namespace {

constexpr int kSamples = 4;  // Along each side of a pixel.
constexpr uint32_t kDrawn = 0xFF000000;

using Point = Sketch::Point;

float SquaredDistance(Point p, Point from, Point to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = dx * dx + dy * dy;
    const float along =
        length == 0 ? 0 : std::clamp(((p.x - from.x) * dx + (p.y - from.y) * dy) / length, 0.f, 1.f);
    const float x = from.x + along * dx - p.x, y = from.y + along * dy - p.y;
    return x * x + y * y;
}

uint32_t Channel(uint32_t colour, int shift) {
    return (colour >> shift) & 0xFF;
}

}  // namespace

Sketch::Sketch(int pixels, int grid)
    : m_pixels(pixels),
      m_side(pixels * kSamples),
      m_scale(static_cast<float>(m_side) / grid),
      m_samples(static_cast<size_t>(m_side * m_side)) {}

template <typename Covers>
void Sketch::Paint(uint32_t colour, Points points, float reach, Covers covers) {
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto sample = [&](float at) { return std::clamp(static_cast<int>(at * m_scale), 0, m_side - 1); };
    for (int y = sample(top.y - reach); y <= sample(bottom.y + reach); ++y) {
        for (int x = sample(left.x - reach); x <= sample(right.x + reach); ++x) {
            if (covers(Point{(x + 0.5f) / m_scale, (y + 0.5f) / m_scale}))
                m_samples[y * m_side + x] = kDrawn | colour;
        }
    }
}

void Sketch::Box(uint32_t colour, float left, float top, float right, float bottom) {
    Shape(colour, {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

void Sketch::Shape(uint32_t colour, Points corners) {
    Paint(colour, corners, 0, [&](Point p) {
        bool inside = false;
        Point from = *std::rbegin(corners);
        for (const Point to : corners) {
            const bool crosses = (from.y > p.y) != (to.y > p.y);
            if (crosses && p.x < from.x + (p.y - from.y) * (to.x - from.x) / (to.y - from.y))
                inside = !inside;
            from = to;
        }
        return inside;
    });
}

void Sketch::Line(uint32_t colour, float width, Points points) {
    const float reach = width / 2;
    Paint(colour, points, reach, [&](Point p) {
        Point from = *points.begin();
        return std::ranges::any_of(points, [&](Point to) {
            return SquaredDistance(p, std::exchange(from, to), to) <= reach * reach;
        });
    });
}

void Sketch::Fade() {
    constexpr uint32_t kDarkest = 0x98;
    for (uint32_t& sample : m_samples) {
        if (sample == 0) continue;
        const uint32_t light = (Channel(sample, 16) + 2 * Channel(sample, 8) + Channel(sample, 0)) / 4;
        sample = kDrawn | (kDarkest + light * (0xFF - kDarkest) / 0xFF) * 0x010101;
    }
}

uint32_t Sketch::Pixel(int x, int y, bool opaque) const {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const uint32_t backdrop = GetRValue(face) << 16 | GetGValue(face) << 8 | GetBValue(face);
    uint32_t red = 0, green = 0, blue = 0, drawn = 0;
    constexpr uint32_t kAll = kSamples * kSamples;
    for (uint32_t i = 0; i < kAll; ++i) {
        uint32_t sample = m_samples[(y * kSamples + i / kSamples) * m_side + x * kSamples + i % kSamples];
        drawn += sample != 0;
        if (sample == 0 && opaque) sample = backdrop;
        red += Channel(sample, 16);
        green += Channel(sample, 8);
        blue += Channel(sample, 0);
    }
    if (drawn == 0) return 0;
    const uint32_t count = opaque ? kAll : drawn;
    return count * 0xFF / kAll << 24 | red / count << 16 | green / count << 8 | blue / count;
}

UniqueIcon Sketch::OpaqueIcon() const {
    return Make(true, true);
}

UniqueIcon Sketch::Make(bool icon, bool opaque) const {
    uint32_t* pixels = nullptr;
    const UniqueBitmap colour = MakeBitmap32({m_pixels, m_pixels}, pixels);
    const int maskRow = (m_pixels + 15) / 16 * 2;
    std::vector<uint8_t> transparent(static_cast<size_t>(maskRow * m_pixels));
    for (int y = 0; y < m_pixels; ++y) {
        for (int x = 0; x < m_pixels; ++x) {
            const uint32_t pixel = pixels[y * m_pixels + x] = Pixel(x, y, opaque);
            if (pixel == 0) transparent[y * maskRow + x / 8] |= 0x80 >> x % 8;
        }
    }
    const UniqueBitmap mask(CreateBitmap(m_pixels, m_pixels, 1, 1, transparent.data()));
    const auto centre = static_cast<DWORD>(m_pixels / 2);
    ICONINFO info{icon, centre, centre, mask.Get(), colour.Get()};
    return UniqueIcon(CreateIconIndirect(&info));
}

}  // namespace velmora
