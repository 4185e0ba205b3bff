// Declaring fonts.
#include "pdf/pdf_writer.h"

namespace velmora {
namespace {

constexpr size_t kWidthsPerLine = 16;

}  // namespace

// The font enters the page resources but not m_document.Fonts, so Width has no metrics for it
// unless LoadFont adds some under the same name.
void clsPdfWriter::LoadFontStandard(std::string_view name, std::string_view family, FontStyle style) {
    Step("LoadFontStandard", [&] {
        const std::string baseFont = BaseFontName(family, style);
        const int32_t object = InitObj();
        WriteObj("<< /Type /Font /Subtype /Type1 /Name /", name, " /BaseFont /", baseFont,
                 " /Encoding /WinAnsiEncoding >>");
        EndObj();
        AddResource(m_document.FontResources, name, object);
    });
}

void clsPdfWriter::LoadFont(std::string_view name, std::string_view family, FontStyle style) {
    Step("LoadFont", [&] {
        const FontRecord font = CreateFontRecord(family, style);
        const int32_t object = InitObj();
        // The descriptor is named as object + 1 before it exists, so no other object may be opened
        // between this one and the InitObj below.
        WriteObj("<< /Type /Font \r/Subtype /TrueType\r/Name /", name, "\r/BaseFont /", font.BaseFont,
                 "\r/FirstChar ", font.FirstChar, "\r/LastChar ", font.LastChar, "\r/FontDescriptor ",
                 object + 1, " 0 R\r/Encoding /WinAnsiEncoding\r/Widths [");
        WriteWidths(font);
        WriteObj("] >>");
        EndObj();

        InitObj();
        WriteObj("<<\r/Type /FontDescriptor\r/FontName /", font.BaseFont, "\r", font.DescriptorText, "\r>>");
        EndObj();

        AddResource(m_document.FontResources, name, object);
        // Width takes the first entry whose name matches, so a name loaded twice is measured with
        // its first record.
        m_document.Fonts.push_back({std::string(name), font});
    });
}

void clsPdfWriter::WriteWidths(const FontRecord& font) {
    PdfBuffer line;
    // The counter is wider than LastChar: a uint8_t would wrap from 255 to 0 and the loop would
    // not end.
    for (size_t code = font.FirstChar; code <= font.LastChar; ++code) {
        line << font.Widths[code] << " ";
        // From FirstChar 32, code 47 is the sixteenth width and completes a line; LastChar sends
        // out a shorter remainder.
        if ((code - font.FirstChar + 1) % kWidthsPerLine != 0 && code != font.LastChar) continue;
        WriteObj(line.Text());
        line.Clear();
    }
}

}  // namespace velmora
