#include "common/code_page.h"
#include "writer_test.h"

namespace velmora {
namespace {

using namespace std::string_literals;

// Red above blue on the left, white on the right; an odd width, so that rows are padded.
void MakePicture(const std::string& options, const std::string& file) {
    OutputOf(
        "convert -size 35x32 xc:white +antialias -fill red -draw 'rectangle 0,0 15,15' "
        "-fill blue -draw 'rectangle 0,16 15,31' " +
        options + " " + file);
}

std::string Patched(std::string file, size_t offset, int64_t value, size_t size = 4) {
    for (size_t i = 0; i < size; ++i) file.at(offset + i) = static_cast<char>(value >> 8 * i);
    return file;
}

std::string Bitmap(int32_t width, int32_t height, int bits, const std::string& table,
                   const std::string& rows) {
    std::string file = "BM" + std::string(52, '\0') + table + rows;
    const std::pair<size_t, int64_t> fields[] = {
        {10, 54 + std::ssize(table)}, {14, 40}, {18, width}, {22, height}, {28, bits},
        {46, std::ssize(table) / 4}};
    for (const auto& [offset, value] : fields) file = Patched(file, offset, value);
    return file;
}

class PdfImages : public WriterTest {
protected:
    // A document that shows the picture: its colours at the top left, bottom left and right.
    std::string Shown(const std::string& file, bool grey = false) {
        Open();
        EXPECT_TRUE(writer.LoadImgFromBMPFile("P", ToWide(file), grey));
        writer.BeginPage();
        writer.DrawImg("P", 0, 0, 100, 100, file.substr(file.size() - 3));
        writer.EndPage();
        Finish();
        return ColourAt("out.pdf", 20, 20) + " " + ColourAt("out.pdf", 20, 80) + " " +
               ColourAt("out.pdf", 80, 20);
    }
};

TEST_F(PdfImages, BitmapsStandUprightInTheirColours) {
    const std::string colours = "FF0000 0000FF FFFFFF", greys = "545454 1C1C1C FFFFFF";
    const struct {
        std::string options;
        int bits, compression;
        std::string inColour, inGrey;
    } kinds[] = {
        {"-type truecolor -define bmp:format=bmp3", 24, 0, colours, greys},
        {"-type truecolor", 24, 0, colours, greys},
        {"-type truecoloralpha", 32, 3, colours, greys},
        {"-type palette -compress none", 4, 0, colours, greys},
        {"-type palette -compress rle -define bmp:format=bmp3", 8, 1, colours, greys},
        {"-type truecolor -define bmp:subtype=RGB565", 16, 3, colours, greys},
        {"-type truecolor -define bmp:subtype=RGB555", 16, 3, colours, greys},
        {"-fill black +opaque white -type bilevel", 1, 0, "000000 000000 FFFFFF", "000000 000000 FFFFFF"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.options);
        MakePicture(kind.options, "p.Bmp");
        ASSERT_EQ(ReadWholeFile("p.Bmp")[28], kind.bits);
        ASSERT_EQ(ReadWholeFile("p.Bmp")[30], kind.compression);
        for (const bool ascii : {false, true}) {
            writer.SetEncodeASCII85(ascii);
            EXPECT_EQ(Shown("p.Bmp"), kind.inColour);
            EXPECT_EQ(Shown("p.Bmp", true), kind.inGrey);
        }
    }
}

TEST_F(PdfImages, ATopDownBitmapWithAShortTable) {
    WriteWholeFile("p.bmp", Bitmap(2, -2, 8, "\xFF\0\0\0\0\0\xFF\0"s, "\1\7..\0\7.."s));
    EXPECT_EQ(Shown("p.bmp"), "FF0000 0000FF 000000");
    const std::string file = ReadWholeFile("out.pdf");
    EXPECT_THAT(file, HasSubstr("<<\r/Type /XObject\r/Subtype /Image\r/Name /P\r/Width 2\r/Height 2\r\n"
                                "/BitsPerComponent 8\r/ColorSpace [/Indexed /DeviceRGB 255 7 0 R]\r"
                                "/Length 6 0 R\r\n>>\rstream\r\n\0\7\1\7\rendstream\r\nendobj\r\n"
                                "6 0 obj\r\n4\r\nendobj\r\n7 0 obj\r\n<</Length 768 >>\rstream\r\n"s));
    EXPECT_THAT(file, HasSubstr("/Text /ImageB /ImageC /ImageI ]\r/XObject <<\r/P 5 0 R \r\r>>\r>>"));
}

TEST_F(PdfImages, TruncatedAndLyingBitmapsAreRefused) {
    const std::string good = Bitmap(2, 2, 4, "abcdefgh", "12345678");
    ASSERT_TRUE(ParseBitmap(good, false));
    for (size_t size = 0; size < good.size(); ++size) EXPECT_FALSE(ParseBitmap(good.substr(0, size), false));

    const std::pair<size_t, int64_t> lies[] = {
        {0, 'X'}, {10, 20},        {10, -1},        {14, 12}, {14, -1},        {18, 0},
        {18, -2}, {18, INT32_MAX}, {22, INT32_MAX}, {22, 0},  {22, INT32_MIN}, {28, 2},
        {28, 0},  {30, 2},         {30, 3},         {30, 4},  {46, 3}};
    for (const auto& [offset, value] : lies) {
        EXPECT_FALSE(ParseBitmap(Patched(good, offset, value), false)) << offset << ": " << value;
    }

    EXPECT_FALSE(writer.LoadImgFromBMPFile("P", L"missing.bmp"));
    EXPECT_FALSE(writer.LoadImgFromArray("P", {"short", "", 2, 1, 24}, false));
    EXPECT_THAT(messages.Take(), ElementsAre(L"LoadImgFromArray 5"));
    EXPECT_EQ(Finish().size(), 695u);
}

std::string Masked(const std::string& masks, const std::string& rows) {
    return Patched(Patched(Bitmap(2, 1, 16, masks, rows), 30, 3), 46, 0);
}

TEST_F(PdfImages, SixteenBitPixelsBecomeTrueColour) {
    const std::string kFiveSixFive = "\0\xF8\0\0\xE0\7\0\0\x1F\0\0\0"s;
    const struct {
        std::string file, colours;
    } cases[] = {
        // Without masks, five bits each: red 16 of 31, green 31, blue 3; then white.
        {Bitmap(2, 1, 16, "", "\xE3\x43\xFF\x7F"s), "\x84\xFF\x18\xFF\xFF\xFF"s},
        // Five, six and five bits: red 31, green 32 of 63, blue 0; then blue 31 alone.
        {Masked(kFiveSixFive, "\x00\xFC\x1F\x00"s), "\xFF\x82\x00\x00\x00\xFF"s},
        // Four bits for red at the bottom, none for green, four for blue above: 8 and 7 of 15, then all.
        {Masked("\x0F\0\0\0\0\0\0\0\0\x0F\0\0"s, "\x08\x07\xFF\xFF"s), "\x88\x00\x77\xFF\x00\xFF"s}};
    for (const auto& [file, colours] : cases) {
        const auto samples = ParseBitmap(file, false);
        ASSERT_TRUE(samples);
        EXPECT_EQ(samples->bitsPerPixel, 24);
        EXPECT_EQ(samples->pixels, colours);
    }

    // Masks that are no run of bits, that reach past the pixel, or that the header cannot hold.
    for (const std::string& masks :
         {"\x05\0\0\0\xE0\7\0\0\x1F\0\0\0"s, "\0\0\1\0\xE0\7\0\0\x1F\0\0\0"s, "\0\xF8\0\0"s}) {
        EXPECT_FALSE(ParseBitmap(Masked(masks, "\0\0\0\0"s), false));
    }
}

std::string Runs(int32_t width, int32_t height, int bits, const std::string& runs) {
    const std::string table = "\0\0\0\0\0\0\xFF\0\0\xFF\0\0\xFF\0\0\0\xFF\xFF\xFF\0"s;
    return Patched(Bitmap(width, height, bits, table, runs), 30, bits == 8 ? 1 : 2);
}

TEST_F(PdfImages, RunLengthsExpandToPaletteIndices) {
    const struct {
        std::string file, pixels;
    } cases[] = {
        // Three of index 1, three literal indices and their padding, a row's end; a jump one row down and
        // two across, two of index 3, the picture's end. What no run reaches is 0.
        {Runs(6, 3, 8, "\3\1\0\3\2\3\2\0\0\0\0\2\2\1\2\3\0\1"s), "\1\1\1\2\3\2\0\0\0\0\0\0\0\0\3\3\0\0"s},
        // A run longer than the row is cut at its edge; the last row ends without the picture's end.
        {Runs(2, 2, 8, "\5\4\0\0\1\2\0\0"s), "\4\4\2\0"s},
        // Nibbles: a run alternates the two of its byte; literal nibbles fill a whole pair of bytes.
        {Runs(5, 2, 4, "\5\x12\0\0\0\3\x34\x50\0\1"s), "\x12\x12\x10\x34\x50\0"s}};
    for (const auto& [file, pixels] : cases) {
        const auto samples = ParseBitmap(file, false);
        ASSERT_TRUE(samples);
        EXPECT_EQ(samples->pixels, pixels);
        EXPECT_TRUE(samples->IsConsistent(false));
    }

    // Every part of a picture whose data end too soon, and run lengths at a depth that has none.
    const std::string whole = cases[0].file;
    const size_t data = whole.size() - 18;
    for (size_t size = data; size < whole.size(); ++size)
        EXPECT_FALSE(ParseBitmap(whole.substr(0, size), false));
    EXPECT_FALSE(ParseBitmap(Patched(whole, 30, 2), false));
    EXPECT_FALSE(
        ParseBitmap(Patched(whole, 22, -3), false));  // Compressed rows are never stored top row first.

    // In the PDF, in the palette's colours: red above blue on the left, and black where no run reached.
    WriteWholeFile("p.bmp", Runs(2, 2, 4, "\2\x34\0\0\1\x10\0\1"s));
    EXPECT_EQ(Shown("p.bmp"), "FF0000 0000FF 000000");
}

TEST_F(PdfImages, AJpegIsEmbeddedUnchanged) {
    // The segment with which image programs mark inverted CMYK; ImageMagick writes it first, 16 bytes long.
    const std::string adobe =
        "\xFF\xEE\0\x0E"
        "Adobe\0\x64\0\0\0\0\2"s;
    const auto withAdobe = [&](std::string jpeg) { return jpeg.insert(2, adobe); };
    const auto withoutAdobe = [&](std::string jpeg) {
        EXPECT_TRUE(jpeg.starts_with("\xFF\xD8" + adobe));
        return jpeg.erase(2, adobe.size());
    };
    const auto asMade = [](std::string jpeg) { return jpeg; };
    const std::string kInColour = "F.0.0. 0.0.F. F.F.F.";
    const struct {
        std::string options;
        std::function<std::string(std::string)> edit;
        std::string colourSpace, decode, colours;
    } kinds[] = {{"-colorspace gray", asMade, "Gray", "", "3.3.3. 1.1.1. F.F.F."},
                 {"-colorspace cmyk", asMade, "CMYK", "/Decode [1 0 1 0 1 0 1 0]\r\n",
                  "[E-F].[0-3].[0-3]. [0-3].[0-7].[8-F]. F.F.F."},
                 {"-colorspace cmyk", withoutAdobe, "CMYK", "", ".*"},
                 {"-interlace plane", asMade, "RGB", "", kInColour},
                 {"", withAdobe, "RGB", "", kInColour}};
    for (const auto& [options, edit, colourSpace, decode, colours] : kinds) {
        SCOPED_TRACE(options);
        MakePicture("-define jpeg:optimize-coding=false -quality 100 " + options, "p.JPEG");
        const std::string jpeg = edit(ReadWholeFile("p.JPEG")).insert(2, "\xFF\xFF");  // Fill bytes.
        WriteWholeFile("p.JPEG", jpeg);
        EXPECT_THAT(Shown("p.JPEG"), testing::MatchesRegex(colours));
        EXPECT_THAT(ReadWholeFile("out.pdf"),
                    HasSubstr("<</Type /XObject\r\n/Subtype /Image\r\n/Filter [/DCTDecode ]\r\n/Width 35\r\n"
                              "/Height 32\r\n/ColorSpace /Device" +
                              colourSpace + "\r\n" + decode + "/BitsPerComponent 8\r\n/Length " +
                              std::to_string(jpeg.size()) + "\r\n/Name /P>>\r\nstream\r\n" + jpeg +
                              "\r\nendstream\r\nendobj\r\n"));
    }
}

TEST_F(PdfImages, UnusableJpegsAreLeftOut) {
    MakePicture("", "p.jpg");
    const std::string good = ReadWholeFile("p.jpg");
    const size_t frame = good.find("\xFF\xC0");
    const std::wstring markers = L"Marqueur de début JPEG ou marqueur de fin JPEG non valide.";
    const std::pair<std::string, std::wstring> cases[] = {
        {good.substr(0, 249), L"Fichier image non JPEG."},
        {good + "x", markers},
        {good.substr(1), markers},
        {Patched(good, 13, 3, 1),
         L"Erreur de résolution d'image , l'Opcode est 3Les Opcodes valides sont  0, 1, 2."},
        {Patched(good, frame + 1, 0xC9, 1), L""},  // Arithmetic coding.
        {Patched(good, frame + 2, -1, 2), L""},    // A segment longer than the file.
        {Patched(good, frame + 5, 0, 2), L""},     // No height.
        {Patched(good, frame + 9, 2, 1), L""},     // Two components.
        {"\xFF\xD8" + std::string(300, '\xFF') + "\xD9", L""}};
    for (const auto& [bytes, reason] : cases) {
        WriteWholeFile("bad.jpg", bytes);
        EXPECT_FALSE(writer.LoadImgFromBMPFile("P", L"bad.jpg"));
        std::vector<std::wstring> boxes;
        if (!reason.empty()) boxes = {reason + L"\r\nImpossible d'inclure l'image dans le fichier PDF."};
        EXPECT_EQ(messages.Take(), boxes);
    }

    WriteWholeFile("p.jpe", good);
    EXPECT_FALSE(writer.LoadImgFromBMPFile("P", L"p.jpe"));
    EXPECT_FALSE(writer.LoadImgFromBMPFile("P", L"missing.jpg"));
    EXPECT_EQ(messages.boxes.at(0).title, L"Fichier Image - ");
    EXPECT_THAT(messages.Take(), ElementsAre(testing::StartsWith(L"Fichier image non JPEG.")));
    EXPECT_EQ(Finish().size(), 695u);
}

TEST_F(PdfImages, Placement) {
    writer.SetScaleMode(PdfUnit::Centimetres);
    ExpectOperators({
        {[&] { writer.DrawImg("L", 2, 3, 4, 2, "bmp"); },
         "q\r113.386  0 0 -56.693 68.032 747.039 cm\r/L Do\rQ / "},
        {[&] { writer.DrawImg("I", 2, 3, 4, 2, "peg"); },
         "q\r113.386  0 0 56.693 69.449 692.898 cm\r/I Do\rQ / "},
        {[&] { writer.DrawImg("L", 2, 3, 4, -2, "BMP"); },
         "q\r113.386  0 0 56.693 68.032 747.039 cm\r/L Do\rQ / "},
    });
}

}  // namespace
}  // namespace velmora
