/*
 * Builds font records from constant tables that hold four families of four faces each.
 * CreateFontRecord chooses a family by its name, and the function for that family hands its table
 * to RecordOf. There the style picks the face, whose figures become the descriptor text and the
 * widths of the characters. Nothing is kept between calls, so each record stands on its own.
 */
#include "pdf/font_metrics.h"

#include <algorithm>
#include <span>

#include "common/code_page.h"
#include "common/error.h"
#include "common/text.h"
#include "pdf/font_widths.h"
#include "pdf/pdf_syntax.h"

namespace velmora {
namespace {

// Indexed by the value of FontStyle: 0 plain, 1 bold, 2 italic, 3 both. The faces of every family
// below must keep this order.
constexpr std::array<std::string_view, 4> kStyleSuffixes = {"", ",Bold", ",Italic", ",BoldItalic"};

// The widths are only viewed here, so they must point to constant tables. The box goes into the
// descriptor as written, and the one stem serves both directions.
struct Face {
    std::span<const int16_t> widths;
    int32_t flags;
    std::string_view box;
    int32_t missingWidth, stem, italicAngle, maxWidth, averageWidth;
};

struct Family {
    std::string_view name;
    int32_t ascent, xHeight, descent, leading;  // Capitals reach the ascent.
    std::array<Face, kStyleSuffixes.size()> faces;
};

// clang-format off
constexpr Family kCourier = {"CourierNew", 833, 417, -300, 133, {{
    {kCourierWidths,            34, "-250 -300 720 1000",  600, 109,   0,  600, 600},
    {kCourierWidths,         16418, "-250 -300 720 1000",  600, 191,   0,  600, 600},
    {kCourierWidths,            98, "-250 -300 720 1000",  600, 109, -11,  600, 600},
    {kCourierWidths,         16482, "-250 -300 720 1000",  600, 191, -11,  600, 600}}}};

constexpr Family kTimes = {"TimesNewRoman", 891, 446, -216, 149, {{
    {kTimesWidths,              34, "-250 -216 1200 1000", 333,  73,   0, 1000, 401},
    {kTimesBoldWidths,       16418, "-250 -216 1201 1000", 333, 136,   0, 1001, 401},
    {kTimesItalicWidths,        98, "-250 -216 1200 1000", 333,  73, -11, 1000, 402},
    {kTimesBoldItalicWidths, 16482, "-250 -216 1200 1000", 333, 131, -11, 1000, 412}}}};

// One width table serves all four styles; the flags, stem, angle and average width are what tells
// them apart.
constexpr Family kSymbol = {"Symbol", 1005, 503, -220, 225, {{
    {kSymbolWidths,              6, "-250 -220 1246 1005", 332, 109,   0, 1038, 601},
    {kSymbolWidths,          16390, "-250 -220 1246 1005", 332, 191,   0, 1038, 600},
    {kSymbolWidths,             70, "-250 -220 1246 1005", 332, 109, -11, 1038, 600},
    {kSymbolWidths,          16454, "-250 -220 1246 1005", 332, 191, -11, 1038, 600}}}};

// The italic faces borrow the upright widths but have a missing width of their own, such as 259
// against 272.
constexpr Family kArial = {"Arial", 905, 453, -212, 150, {{
    {kArialWidths,              32, "-250 -221 1190 1000", 272,  80,   0,  992, 441},
    {kArialBoldWidths,       16416, "-250 -212 1120 1000", 311, 153,   0,  933, 479},
    {kArialWidths,              96, "-250 -212 1134 1000", 259,  80, -11,  945, 441},
    {kArialBoldWidths,       16480, "-250 -212 1120 1000", 311, 153, -11,  933, 479}}}};
// clang-format on

std::string DescriptorText(const Family& family, const Face& face) {
    // Gives only the entries, without the dictionary's brackets or the font's name. Each later
    // piece opens with a space, which keeps its key apart from the number before it.
    PdfBuffer text;
    text << "/Flags " << face.flags << " /FontBBox [" << face.box << "] /MissingWidth " << face.missingWidth;
    text << " /StemV " << face.stem << " /StemH " << face.stem << " /ItalicAngle " << face.italicAngle;
    text << " /CapHeight " << family.ascent << " /XHeight " << family.xHeight;
    text << " /Ascent " << family.ascent << " /Descent " << family.descent << " /Leading " << family.leading;
    text << " /MaxWidth " << face.maxWidth << " /AvgWidth " << face.averageWidth;
    return std::string(text.Text());
}

FontRecord RecordOf(const Family& family, FontStyle style) {
    const auto index = static_cast<size_t>(style);
    // A negative style becomes a huge index in the cast, so this one comparison stops it too,
    // before the array is read.
    if (index >= family.faces.size()) throw Error(ErrorCode::InvalidArgument);
    const Face& face = family.faces[index];

    FontRecord font;
    font.BaseFont = BaseFontName(family.name, style);
    // The face's widths fill the end of the record's array, so the first character is the count of
    // places left before them: 224 widths in an array of 256 would start at 32.
    font.FirstChar = static_cast<uint8_t>(font.Widths.size() - face.widths.size());
    font.DescriptorText = DescriptorText(family, face);
    font.MissingWidth = face.missingWidth;
    // Must come before the copy, which overwrites all but the places below the first character.
    font.Widths.fill(font.MissingWidth);
    std::ranges::copy(face.widths, font.Widths.begin() + font.FirstChar);
    return font;
}

}  // namespace

// "Courier New" in style 3 gives "CourierNew,BoldItalic". A style out of range adds no suffix
// here, while RecordOf throws for it.
std::string BaseFontName(std::string_view family, FontStyle style) {
    std::string name = ReplaceAll(family, " ", "");
    if (const auto index = static_cast<size_t>(style); index < kStyleSuffixes.size()) {
        name += kStyleSuffixes[index];
    }
    return name;
}

// Spaces and case don't count in the match, so "Times New Roman" and "timesnewroman" give the same
// record.
FontRecord CreateFontRecord(std::string_view family, FontStyle style) {
    const std::string key = UpperAnsi(ReplaceAll(family, " ", ""));
    if (key == "TIMESNEWROMAN") return CreateFontTimes(style);
    if (key == "COURIERNEW") return CreateFontCourier(style);
    if (key == "SYMBOL") return CreateFontSymbol(style);
    return CreateFontArial(style);
}

FontRecord CreateFontCourier(FontStyle style) {
    return RecordOf(kCourier, style);
}

FontRecord CreateFontTimes(FontStyle style) {
    return RecordOf(kTimes, style);
}

FontRecord CreateFontSymbol(FontStyle style) {
    return RecordOf(kSymbol, style);
}

// Also serves every name that CreateFontRecord doesn't know, an empty one included; such a record
// bears the name Arial, not the one asked for.
FontRecord CreateFontArial(FontStyle style) {
    return RecordOf(kArial, style);
}

}  // namespace velmora
