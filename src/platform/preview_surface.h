// An off-screen picture, in pixels, that the preview draws on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/pictures.h"

namespace velmora {

// Blue is in the high byte.
using Colour = uint32_t;

inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kGrey = 0x808080;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kBlue = 0xFF0000;

// Never refused: where it is not installed another fixed-pitch font stands in.
inline constexpr std::string_view kPreviewFont = "COURIER NEW";

struct PixelSize {
    int32_t width = 0, height = 0;

    bool operator==(const PixelSize&) const = default;
};

// The right and bottom edges are not part of it.
struct PixelRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    PixelSize Size() const { return {right - left, bottom - top}; }
    PixelRect Moved(int32_t dx, int32_t dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const PixelRect&) const = default;
};

struct TextStyle {
    bool bold = false, italic = false, underline = false;

    bool operator==(const TextStyle&) const = default;
};

// A box whose sides may fall between two pixels.
struct ShrunkBox {
    double left = 0, width = 0;
    int32_t top = 0, height = 0;
};

// It starts with no pixels, and can then still measure text.
class PreviewSurface {
public:
    virtual ~PreviewSurface() = default;

    virtual PixelSize Size() const = 0;
    // What was drawn is lost.
    virtual void Resize(PixelSize size) = 0;

    // False, and nothing changes, when there is no such font.
    virtual bool SetFontName(std::string_view name) = 0;
    // A size above kLargestPoints is an error.
    virtual void SetFontSize(float points) = 0;
    static constexpr float kLargestPoints = 2160;
    // In a fixed-pitch font no style changes the width of a text.
    virtual void SetFontStyle(TextStyle style) = 0;
    virtual void SetInk(Colour colour) = 0;

    virtual PixelSize Measure(std::string_view text) = 0;
    // Whatever is behind the characters stays.
    virtual void Write(int32_t x, int32_t y, std::string_view text) = 0;
    virtual void Fill(PixelRect area, Colour colour) = 0;
    virtual void Stretch(const Picture& picture, PixelRect area) = 0;
    // Writes, in this surface's ink, what the top left corner of `scratch` holds in black on white.
    virtual void WriteShrunk(const PreviewSurface& scratch, PixelSize corner, ShrunkBox box) = 0;
};

}  // namespace velmora
