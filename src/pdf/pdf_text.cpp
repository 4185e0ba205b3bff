// Drawing and measuring text. A report's every run passes through here, so nothing here allocates.
#include <algorithm>

#include "common/code_page.h"
#include "common/numbers.h"
#include "pdf/angles.h"
#include "pdf/pdf_writer.h"

namespace velmora {
namespace {

constexpr float kLastRenderingMode = 2;
constexpr double kUnderlineDrop = 0.05;  // In the caller's unit.
constexpr float kUnderlinePoints = 0.5;
constexpr int kUnderlineDecimals = 2;

// Names of different length fail at once, and equal characters skip the case conversion.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return x == y || LowerAnsi(x) == LowerAnsi(y); });
}

}  // namespace

void clsPdfWriter::SetWordSpacing(float value) {
    // The field follows only once the operator is written, so that Width measures with the spacing
    // in force in the file.
    if (Step("SetWordSpacing", [&] { WriteObj(ToStr(value), " Tw"); })) WordSpacing = value;
}

void clsPdfWriter::SetCharSpacing(float value) {
    if (Step("SetCharSpacing", [&] { WriteObj(ToStr(value), " Tc"); })) CharSpacing = value;
}

void clsPdfWriter::SetTextHorizontalScaling(float value) {
    if (Step("SetTextHorizontalScaling", [&] { WriteObj(ToStr(value), " Tz"); })) HorizontalScaling = value;
}

void clsPdfWriter::SetTextRenderingMode(float mode) {
    // Modes outside 0 to 2 are ignored, and the current mode stays.
    if (mode >= 0 && mode <= kLastRenderingMode) {
        Step("SetTextRenderingMode", [&] { WriteObj(ToStr(mode), " Tr"); });
    }
}

// The item's lines go out in one piece: an error leaves no "q" or "BT" open.
void clsPdfWriter::DrawText(float x, float y, std::string_view text, std::string_view fontName,
                            float fontSize, PdfAlign align, float angle, bool underline, int32_t color) {
    Step("DrawText", [&] {
        // The alignment says which point of the text x is: for a text 30 wide at x = 100, Right
        // starts it at 70 and Centre at 85.
        float left = x;
        if (align == PdfAlign::Right) left -= Width(text, fontName, fontSize);
        if (align == PdfAlign::Centre) left -= Width(text, fontName, fontSize) / 2;

        // WriteOperator uses the same buffer, so it must not be called between here and the Write
        // below.
        PdfBuffer& item = m_line.Clear();
        item << (color == kPdfRed ? "q 1.000 0.000 0.000 rg\r\n" : "q 0.000 0.000 0.000 rg\r\n");
        item << "BT\r\n/" << fontName << " " << ToStr(fontSize) << " Tf\r\n";
        // Turned text needs the whole matrix, whose last two numbers are the position, and ends in
        // "Tm"; level text needs only the position and "Td".
        if (angle != 0) {
            const Turn turn(angle);
            for (const float value : {turn.cosine, turn.sine, -turn.sine, turn.cosine}) {
                item << ToStr(value) << " ";
            }
        }
        // Unlike in DrawImg, y is not taken from the paper's height here: it counts upwards from
        // the bottom.
        item << ToStr(ToSpace(left)) << " " << ToStr(ToSpace(y)) << (angle != 0 ? " Tm\r\n" : " Td\r\n");
        item << "(" << ToPdfStr(text) << ") Tj\r\nET\r\n";
        if (underline) {
            // The height is negative, so the bar grows downwards from just below the baseline. Its
            // thickness is in points and is turned into the caller's unit, because the loop
            // converts all four values back.
            const double bar[] = {left, y - kUnderlineDrop, Width(text, fontName, fontSize),
                                  -InUserUnit(kUnderlinePoints)};
            for (const double value : bar) item << ToStr(ToSpace(value), kUnderlineDecimals) << " ";
            item << "re f\r\n";
        }
        item << "Q\r\n";
        Write(item.Text());
    });
}

// The result is 0 when the measuring fails as well as when the font is not known.
float clsPdfWriter::length(std::string_view text, std::string_view fontName, float fontSize) {
    float width = 0;
    Step("length", [&] { width = Width(text, fontName, fontSize); });
    return width;
}

float clsPdfWriter::Width(std::string_view text, std::string_view fontName, float fontSize) const {
    const auto font =
        std::ranges::find_if(m_document.Fonts, [&](const auto& f) { return SameName(f.name, fontName); });
    // With a width of 0, DrawText starts right-aligned and centred text at x itself.
    if (font == m_document.Fonts.end()) return 0;

    int64_t thousandths = 0;
    // A plain char may be signed, and codes above 127 would then index in front of the table.
    for (const char c : text) thousandths += font->record.Widths[static_cast<unsigned char>(c)];
    const auto blanks = WordSpacing == 0 ? 0 : std::ranges::count(text, ' ');
    // Two characters of 500 thousandths at size 12 make 12 points, and a character spacing of 1
    // adds 2. A scaling of 50 halves the 14 to 7. The spacing counts behind the last character
    // too, as PDF advances the text position there as well.
    const double points = static_cast<double>(thousandths) * fontSize / 1000 +
                          static_cast<double>(blanks) * WordSpacing +
                          static_cast<double>(text.size()) * CharSpacing;
    return InUserUnit(ToSingle(points * HorizontalScaling / 100));
}

}  // namespace velmora
