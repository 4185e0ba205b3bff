// The preview's off-screen picture: a 32-bit bitmap in a memory device context.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/preview_surface.h"
#include "win32/handles.h"

namespace velmora {

// Rows run from the top down, and each pixel is 0xAARRGGBB. Throws Error when there is no memory for it.
UniqueBitmap MakeBitmap32(PixelSize size, uint32_t*& pixels);

class GdiSurface final : public PreviewSurface, Pinned {
public:
    GdiSurface();

    // Every surface that the Windows platform makes is one of these.
    static const GdiSurface& Of(const PreviewSurface& surface) {
        return static_cast<const GdiSurface&>(surface);
    }
    HDC hDc() const { return m_dc.Get(); }

    PixelSize Size() const override { return m_size; }
    void Resize(PixelSize size) override;

    bool SetFontName(std::string_view name) override;
    void SetFontSize(float points) override;
    void SetFontStyle(TextStyle style) override;
    void SetInk(Colour colour) override;

    PixelSize Measure(std::string_view text) override;
    void Write(int32_t x, int32_t y, std::string_view text) override;
    void Fill(PixelRect area, Colour colour) override;
    void Stretch(const Picture& picture, PixelRect area) override;
    void WriteShrunk(const PreviewSurface& scratch, PixelSize corner, ShrunkBox box) override;

private:
    struct Font {
        UniqueFont handle;
        int advance = 0;  // Of every character; 0 in a proportional font.
        int height = 0;
    };
    using FontKey = std::tuple<std::wstring, int, bool, bool, bool>;

    const Font& SelectedFont();
    const Font& FontIn(TextStyle style);

    // These are selected into the context, which therefore goes first.
    std::map<FontKey, Font> m_fonts;
    UniqueBitmap m_bitmap;
    UniqueDc m_dc;

    uint32_t* m_pixels = nullptr;
    PixelSize m_size;
    UniqueBrush m_lhBrocha;
    Colour m_lTxtColorFondo = kBlack;
    Colour m_ink = kBlack;

    std::wstring m_fontName;
    int m_fontHeight = 0;
    TextStyle m_style;
    const Font* m_font = nullptr;  // Null until the next text needs it.
};

}  // namespace velmora
