// The metrics of the four font families that the PDF writer can measure.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

enum class FontStyle : int32_t { Regular, Bold, Italic, BoldItalic };

struct FontRecord {
    std::string BaseFont;
    uint8_t FirstChar = 0;
    uint8_t LastChar = 255;
    std::string DescriptorText;  // The descriptor's entries from /Flags to /AvgWidth.
    // By character code, in thousandths of the text size. The codes below FirstChar hold MissingWidth.
    std::array<int32_t, 256> Widths{};
    int32_t MissingWidth = 0;
};

// "TimesNewRoman,Bold". An unknown style adds nothing.
std::string BaseFontName(std::string_view family, FontStyle style);

// Blanks and case do not count in the family's name, and a family that is not known gets Arial.
FontRecord CreateFontRecord(std::string_view family, FontStyle style);

// An unknown style is an invalid argument.
FontRecord CreateFontCourier(FontStyle style);
FontRecord CreateFontTimes(FontStyle style);
FontRecord CreateFontSymbol(FontStyle style);
FontRecord CreateFontArial(FontStyle style);

}  // namespace velmora
