/*
 * Draws the preview's text, fills and pictures with GDI into a bitmap whose pixels can also be
 * reached directly. The setters for font name, size and style only record the choice and clear
 * m_font; the next Measure or Write goes through SelectedFont, which finds or makes the matching
 * font and selects it. Resizing to a different size replaces the bitmap and its pixel pointer and
 * paints the new one grey, so earlier drawing is lost. Until a Resize has made a bitmap, m_pixels
 * is null.
 */
#include "win32/services/gdi_surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/code_page.h"
#include "common/error.h"
#include "preview/shrinking.h"
#include "win32/services/cls_picture.h"

namespace velmora {
namespace {

constexpr double kPointsPerInch = 72;
constexpr size_t kMostFontsKept = 32;

// LF_FACESIZE counts the terminating null, so a name may have at most 31 characters; a longer one
// is reported as not installed instead of being cut to fit.
bool IsInstalled(HDC dc, const std::wstring& name) {
    LOGFONTW wanted{};
    if (name.empty() || name.size() >= LF_FACESIZE) return false;
    name.copy(wanted.lfFaceName, name.size());
    wanted.lfCharSet = DEFAULT_CHARSET;

    struct Search {
        static int CALLBACK Found(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
            *reinterpret_cast<bool*>(found) = true;
            // Zero ends the enumeration, since one match is enough.
            return 0;
        }
    };
    bool found = false;
    EnumFontFamiliesExW(dc, &wanted, &Search::Found, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

}  // namespace

UniqueBitmap MakeBitmap32(PixelSize size, uint32_t*& pixels) {
    BITMAPINFO info{};
    // The negative height is what makes the rows run from the top down. The pixel memory belongs
    // to the bitmap, so the pointer is good only as long as the bitmap lives.
    info.bmiHeader = {sizeof info.bmiHeader, size.width, -size.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) throw Error(ErrorCode::OutOfMemory);
    pixels = static_cast<uint32_t*>(bits);
    return bitmap;
}

GdiSurface::GdiSurface() : m_dc(CreateCompatibleDC(nullptr)) {
    if (!m_dc) throw Error(ErrorCode::OutOfMemory);
    SetBkMode(hDc(), TRANSPARENT);
    SetStretchBltMode(hDc(), HALFTONE);
}

void GdiSurface::Resize(PixelSize size) {
    if (size == m_size) return;
    // GDI makes no bitmap without area, so a side of 0 becomes 1 here while m_size keeps the 0. If
    // this throws, m_pixels, m_bitmap and m_size are all unchanged.
    UniqueBitmap bitmap = MakeBitmap32({std::max(size.width, 1), std::max(size.height, 1)}, m_pixels);
    // The new bitmap goes in before the old one is released, because GDI does not delete a bitmap
    // that is still selected.
    SelectObject(hDc(), bitmap.Get());
    m_bitmap = std::move(bitmap);
    m_size = size;
    Fill({0, 0, size.width, size.height}, kGrey);
}

// Returns false and keeps the current font when the name is not installed. The preview font is
// accepted without asking; if it is absent, GDI substitutes another according to the family given
// in FontIn.
bool GdiSurface::SetFontName(std::string_view name) {
    const std::wstring wanted = ToWide(UpperAnsi(name));
    if (wanted == m_fontName) return true;
    if (wanted != ToWide(kPreviewFont) && !IsInstalled(hDc(), wanted)) return false;
    m_fontName = wanted;
    m_font = nullptr;
    return true;
}

void GdiSurface::SetFontSize(float points) {
    if (points > kLargestPoints) throw Error(ErrorCode::InvalidPropertyValue);
    // Points become pixels at the context's resolution: 12 points at 96 dots per inch give 12 * 96
    // / 72 = 16.
    m_fontHeight = std::lround(points * GetDeviceCaps(hDc(), LOGPIXELSY) / kPointsPerInch);
    m_font = nullptr;
}

void GdiSurface::SetFontStyle(TextStyle style) {
    m_style = style;
    m_font = nullptr;
}

void GdiSurface::SetInk(Colour colour) {
    m_ink = colour;
    SetTextColor(hDc(), colour);
}

const GdiSurface::Font& GdiSurface::SelectedFont() {
    if (m_font) return *m_font;
    if (m_fonts.size() >= kMostFontsKept) {
        // A font that is still selected cannot be deleted, so a stock font takes its place before
        // the cache is emptied. References from earlier calls end here.
        SelectObject(hDc(), GetStockObject(SYSTEM_FONT));
        m_fonts.clear();
    }
    // Pointing into the map is sound because later insertions do not move its elements.
    m_font = &FontIn(m_style);
    SelectObject(hDc(), m_font->handle.Get());
    return *m_font;
}

const GdiSurface::Font& GdiSurface::FontIn(TextStyle style) {
    const FontKey key{m_fontName, m_fontHeight, style.bold, style.italic, style.underline};
    if (const auto known = m_fonts.find(key); known != m_fonts.end()) return known->second;

    const DWORD family = m_fontName == ToWide(kPreviewFont) ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH;
    // Unsmoothed, bold cannot be told from regular at the usual size.
    Font font{UniqueFont(CreateFontW(-m_fontHeight, 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, style.italic,
                                     style.underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                     CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, family, m_fontName.c_str()))};
    if (!font.handle) throw Error(ErrorCode::OutOfMemory);
    if (style == TextStyle{}) {
        const Selected selected(hDc(), font.handle.Get());
        SIZE narrow{}, wide{};
        GetTextExtentPoint32W(hDc(), L"i", 1, &narrow);
        GetTextExtentPoint32W(hDc(), L"W", 1, &wide);
        // Equal widths for the narrowest and widest letters are taken to mean a fixed pitch: 8 and
        // 8 give an advance of 8, while 3 and 11 give 0.
        font.advance = narrow.cx == wide.cx ? wide.cx : 0;
        font.height = wide.cy;
    } else {
        // At some sizes bold comes out a pixel wider, which would take a total out of its column.
        const Font& regular = FontIn({});
        font.advance = regular.advance;
        font.height = regular.height;
    }
    return m_fonts.emplace(key, std::move(font)).first->second;
}

PixelSize GdiSurface::Measure(std::string_view text) {
    const Font& font = SelectedFont();
    const auto length = static_cast<int>(text.size());
    // With a fixed pitch no measuring is needed: 10 characters of 8 pixels are 80 wide. This must
    // agree with the advances that Write imposes.
    if (font.advance != 0) return {font.advance * length, font.height};
    SIZE extent{};
    GetTextExtentPoint32W(hDc(), ToWide(text).c_str(), length, &extent);
    return {extent.cx, extent.cy};
}

void GdiSurface::Write(int32_t x, int32_t y, std::string_view text) {
    const int advance = SelectedFont().advance;
    // One entry for each character forces every cell to the same width, also in bold. A
    // proportional font passes null below and keeps its own widths.
    const std::vector<int> advances(text.size(), advance);
    ExtTextOutW(hDc(), x, y, 0, nullptr, ToWide(text).c_str(), static_cast<UINT>(text.size()),
                advance != 0 ? advances.data() : nullptr);
}

void GdiSurface::Fill(PixelRect area, Colour colour) {
    // A page far from the view lies beyond the coordinates that GDI takes.
    const RECT visible{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, m_size.width),
                       std::min(area.bottom, m_size.height)};
    if (IsRectEmpty(&visible)) return;
    // The brush is kept between calls and made again only when the colour changes.
    if (!m_lhBrocha || colour != m_lTxtColorFondo) m_lhBrocha.Reset(CreateSolidBrush(colour));
    m_lTxtColorFondo = colour;
    FillRect(hDc(), &visible, m_lhBrocha.Get());
}

void GdiSurface::Stretch(const Picture& picture, PixelRect area) {
    // The edges may come in either order, so the smaller and the larger of each pair are compared
    // with the view.
    const bool inView =
        std::min(area.left, area.right) < m_size.width && std::max(area.left, area.right) > 0 &&
        std::min(area.top, area.bottom) < m_size.height && std::max(area.top, area.bottom) > 0;
    if (!inView || m_size == PixelSize{}) return;
    StretchBlt(hDc(), area.left, area.top, area.Size().width, area.Size().height,
               clsPicture::Of(picture).hDc(), 0, 0, picture.Width(), picture.Height(), SRCCOPY);
}

void GdiSurface::WriteShrunk(const PreviewSurface& scratch, PixelSize corner, ShrunkBox box) {
    // GDI may hold drawing calls back in a batch; they must reach the bitmaps before the pixels
    // are read and written directly.
    GdiFlush();
    const GdiSurface& source = Of(scratch);
    ShrinkText({source.m_pixels, corner, source.m_size.width}, {m_pixels, m_size, m_size.width}, box, m_ink);
}

}  // namespace velmora
