/*
 * Covers text output: placing and decorating text items, measuring them and declaring their fonts.
 * A font must be loaded under a name before DrawText or length() can use it, and the widths behind
 * that name drive alignment, underlines and measurements alike.
 */
#include "writer_test.h"

namespace velmora {
namespace {

using PdfText = WriterTest;
using enum FontStyle;

TEST_F(PdfText, ItemsAreAlignedTurnedColouredAndUnderlined) {
    writer.SetScaleMode(PdfUnit::Centimetres);
    writer.LoadFont("F", "Courier New", Regular);
    // Each Courier New character is 600 thousandths wide, so twelve at 10 points take 12 * 6 = 72
    // points, one inch.
    const std::string inch = "123456789012";  // At 10 points.
    const auto item = [](const std::string& position, const std::string& text) {
        return "q 0.000 0.000 0.000 rg / BT / /F 10 Tf / " + position + " / (" + text + ") Tj / ET / Q / ";
    };
    // 5.08 cm are 144 points: right alignment starts at 144 - 72 = 72, centring at 144 - 36 = 108.
    // A turned item needs the full matrix of Tm instead of Td. The underline is a filled rectangle
    // as wide as the text, 5 * 0.6 * 9 = 27. The last position overflows a float once converted to
    // points, and then not even the opening "q" may remain.
    ExpectOperators({
        {[&] { writer.DrawText(2, 25, "a\\b(c)", "F", 10); }, item("56.693 708.661 Td", "a\\\\b\\(c\\)")},
        {[&] { writer.DrawText(5.08f, 0, inch, "F", 10, PdfAlign::Right); }, item("72 0 Td", inch)},
        {[&] { writer.DrawText(5.08f, 0, inch, "F", 10, PdfAlign::Centre); }, item("108 0 Td", inch)},
        {[&] { writer.DrawText(0, 0, "", "F", 10, {}, 90, false, 0xFF0000); }, item("0 1 -1 0 0 0 Tm", "")},
        {[&] { writer.DrawText(0, 0, "", "F", 10, {}, 30); }, item("0.866 0.5 -0.5 0.866 0 0 Tm", "")},
        {[&] { writer.DrawText(2, 25, "Total", "F", 9, {}, 0, true, kPdfRed); },
         "q 1.000 0.000 0.000 rg / BT / /F 9 Tf / 56.693 708.661 Td / (Total) Tj / ET / "
         "56.69 707.24 27 -0.5 re f / Q / "},
        {[&] { writer.DrawText(3e38f, 0, "lost", "F", 10); }, ""},
    });
    EXPECT_THAT(messages.Take(), ElementsAre(L"DrawText 6"));
    EXPECT_TRUE(writer.Failed());
}

TEST_F(PdfText, LengthFollowsTheTextStateUntilTheNextPage) {
    // Names are matched without regard to case, here for the font and its family, and the doubled
    // blank in the family does no harm.
    writer.LoadFont("Fnt1", "COURIER  new", Bold);
    const auto tenBlanks = [&] { return writer.length("          ", "fnt1", 10); };
    const auto change = [&] {
        writer.SetWordSpacing(2);
        writer.SetCharSpacing(1);
        // Ten blanks take 60 points, word spacing adds 10 * 2 and character spacing 10 * 1.
        // Scaling to 50 per cent then halves the whole sum, spacing included.
        EXPECT_EQ(tenBlanks(), 90);
        writer.SetTextHorizontalScaling(50);
        EXPECT_EQ(tenBlanks(), 45);
        for (const float mode : {-1.f, 2.f, 3.f}) writer.SetTextRenderingMode(mode);
    };
    // The second entry runs on a new page, where spacing and scaling are back at their defaults,
    // so the length is 60 again. Of the three rendering modes only 2 is valid and written.
    ExpectOperators({{change, "2 Tw / 1 Tc / 50 Tz / 2 Tr / "}, {[&] { EXPECT_EQ(tenBlanks(), 60); }, ""}});
}

TEST_F(PdfText, EachFamilyAndStyleHasItsOwnWidths) {
    const struct {
        const char* family;
        FontStyle style;
        std::vector<float> widths;  // Of code 7, "A", "m", DEL, "Ñ" and "ñ".
    } fonts[] = {{"Courier New", BoldItalic, {600, 600, 600, 600, 600, 600}},
                 {"Times New Roman", Regular, {333, 722, 778, 778, 722, 500}},
                 {"Times New Roman", Bold, {333, 722, 833, 778, 722, 556}},
                 {"Times New Roman", Italic, {333, 611, 722, 778, 667, 500}},
                 {"Times New Roman", BoldItalic, {333, 667, 778, 778, 722, 556}},
                 {"Symbol", Bold, {332, 722, 576, 600, 713, 329}},
                 {"Courier", Regular, {272, 667, 833, 750, 722, 556}},
                 {"Arial", Bold, {311, 722, 889, 750, 722, 611}},
                 {"Arial", Italic, {259, 667, 833, 750, 722, 556}},
                 {"Arial", BoldItalic, {311, 722, 889, 750, 722, 611}}};
    for (const auto& font : fonts) {
        // The index comes from the address of `font`, so the loop variable must stay a reference
        // into the array.
        const std::string name = "F" + std::to_string(&font - fonts);
        writer.LoadFont(name, font.family, font.style);
        std::vector<float> widths;
        // At size 1000 the length equals the font's own width units. Code 7 lies below the first
        // character of the table and gets the missing width, 332 for Symbol. The last two codes
        // are negative in a signed char, so the lookup has to treat them as 209 and 241.
        for (const auto* text : {"\7", "A", "m", "\x7F", "\xD1", "\xF1"}) {
            widths.push_back(writer.length(text, name, 1000));
        }
        EXPECT_EQ(widths, font.widths) << name;
    }
    Finish();
}

TEST_F(PdfText, FontDeclarations) {
    writer.LoadFont("S", "Symbol", Italic);
    // A style beyond the four known ones is logged and uses up no object number: S takes 5 and 6,
    // and T follows with 7.
    writer.LoadFont("Bad", "Arial", FontStyle{4});
    EXPECT_THAT(messages.Take(), ElementsAre(L"LoadFont 5"));
    writer.LoadFontStandard("T", "Times New Roman", BoldItalic);
    // A standard font is written without widths or a descriptor, as a single object, and its text
    // measures 0.
    EXPECT_EQ(writer.length("text", "T", 10), 0);

    const std::string file = Finish();
    // The widths start at code 30, so two fillers of 600 precede the blank's 250. Rows hold 16
    // values; 226 codes leave two for the last row.
    EXPECT_THAT(file,
                HasSubstr("5 0 obj\r\n<< /Type /Font \r/Subtype /TrueType\r/Name /S\r"
                          "/BaseFont /Symbol,Italic\r/FirstChar 30\r/LastChar 255\r/FontDescriptor 6 0 R\r"
                          "/Encoding /WinAnsiEncoding\r/Widths [\r\n"
                          "600 600 250 333 713 500 549 833 778 439 333 333 500 549 250 549 \r\n"));
    EXPECT_THAT(file, HasSubstr(" \r\n494 600 \r\n] >>\r\nendobj\r\n"
                                "6 0 obj\r\n<<\r/Type /FontDescriptor\r/FontName /Symbol,Italic\r"
                                "/Flags 70 /FontBBox [-250 -220 1246 1005] /MissingWidth 332 /StemV 109 "
                                "/StemH 109 /ItalicAngle -11 /CapHeight 1005 /XHeight 503 /Ascent 1005 "
                                "/Descent -220 /Leading 225 /MaxWidth 1038 /AvgWidth 600\r>>\r\nendobj\r\n"
                                "7 0 obj\r\n<< /Type /Font /Subtype /Type1 /Name /T "
                                "/BaseFont /TimesNewRoman,BoldItalic /Encoding /WinAnsiEncoding >>\r\n"));
    // The refused font must not show up among the resources either.
    EXPECT_THAT(file, HasSubstr("<<\r/Font <<\r/S 5 0 R \r/T 7 0 R \r>>\r/ProcSet [/PDF /Text ]\r>>"));
}

}  // namespace
}  // namespace velmora
