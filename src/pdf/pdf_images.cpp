// Pictures: each is written once, when it is loaded, and then drawn by name.
#include "common/code_page.h"
#include "pdf/ascii85.h"
#include "pdf/pdf_writer.h"

namespace velmora {
namespace {

// How far a picture lies to the right of its box and below it, in the caller's unit.
struct Shift {
    double right, down;
};

constexpr Shift kBitmapShift = {0.4, 0.35};
constexpr Shift kJpegShift = {0.45, 0.26};

// The size is compared first because the subtraction would wrap round for a path shorter than the
// ending.
bool EndsWith(std::wstring_view path, std::wstring_view ending) {
    return path.size() >= ending.size() &&
           EqualIgnoringCase(path.substr(path.size() - ending.size()), ending);
}

}  // namespace

// The path's ending alone chooses the reader, and an ending that is not listed gives false with
// nothing written.
bool clsPdfWriter::LoadImgFromBMPFile(std::string_view name, const std::wstring& path, bool grey) {
    if (EndsWith(path, L"BMP")) {
        const auto samples = LeggeBMP(path, grey);
        return samples && LoadImgFromArray(name, *samples, grey);
    }
    if (EndsWith(path, L"JPG") || EndsWith(path, L"JPEG")) {
        const auto image = PDFParseJPG(path);
        // PDFParseJPG has read and checked the whole file before the first object is opened, so a
        // refused picture leaves no trace in the PDF.
        return image && Step("PDFWriteImage", [&] { PDFWriteImage(*image, name); });
    }
    return false;
}

// The JPEG file itself is the stream, since DCTDecode expects exactly that. Its length is written
// straight into the dictionary, so this picture takes one object where WriteSamples takes two or
// three.
void clsPdfWriter::PDFWriteImage(const JpegImage& image, std::string_view name) {
    const int32_t object = InitObj();
    WriteObj("<</Type /XObject");
    WriteObj("/Subtype /Image");
    WriteObj("/Filter [/DCTDecode ]");
    WriteObj("/Width ", image.frame.width);
    WriteObj("/Height ", image.frame.height);
    WriteObj("/ColorSpace /", image.frame.colourSpace);
    // Each pair turns one of the four inks round, so that a stored 255 counts as no ink.
    if (image.frame.invertedCmyk) WriteObj("/Decode [1 0 1 0 1 0 1 0]");
    WriteObj("/BitsPerComponent ", image.frame.bitsPerComponent);
    // This counts the file's bytes only; the line break in front of "endstream" lies outside it.
    WriteObj("/Length ", std::ssize(image.data));
    WriteObj("/Name /", name, ">>");
    WriteObj("stream");
    Write(image.data);
    WriteObj("\r\nendstream");
    EndObj();
    AddResource(m_document.ImageResources, name, object);
}

bool clsPdfWriter::LoadImgFromArray(std::string_view name, const BitmapSamples& samples, bool grey) {
    return Step("LoadImgFromArray", [&] {
        // The check comes before any object is opened, and on the raw samples: once encoded, their
        // sizes no longer follow from width and height.
        if (!samples.IsConsistent(grey)) throw Error(ErrorCode::InvalidArgument);
        // WriteSamples names the filter by the same flag, so the data and the dictionary agree
        // only while both read EncodeASCII85.
        if (!EncodeASCII85) return WriteSamples(name, samples, grey);
        const BitmapSamples encoded = {ToASCII85(samples.pixels), ToASCII85(samples.palette), samples.width,
                                       samples.height, samples.bitsPerPixel};
        WriteSamples(name, encoded, grey);
    });
}

// The image, the length of its stream and, for an indexed one, its palette.
void clsPdfWriter::WriteSamples(std::string_view name, const BitmapSamples& samples, bool grey) {
    const std::string_view colourSpace = grey ? "DeviceGray" : "DeviceRGB";
    const std::string_view filter = EncodeASCII85 ? "\r/Filter /ASCII85Decode" : "";
    const int32_t object = InitObj();
    WriteObj("<<\r/Type /XObject\r/Subtype /Image\r/Name /", name, "\r/Width ", samples.width, "\r/Height ",
             samples.height, filter);
    if (samples.IsIndexed()) {
        // The numbers are promised in advance: object is the image, object + 1 the length, object
        // + 2 the palette. The objects below must be opened in that order with none in between.
        // The highest palette index follows from the depth: 4 bits give 15, 8 bits give 255.
        WriteObj("/BitsPerComponent ", samples.bitsPerPixel, "\r/ColorSpace [/Indexed /", colourSpace, " ",
                 (1 << samples.bitsPerPixel) - 1, " ", object + 2, " 0 R]\r/Length ", object + 1, " 0 R");
    } else {
        WriteObj("/BitsPerComponent 8\r/ColorSpace /", colourSpace, "\r/Length ", object + 1, " 0 R");
    }
    WriteObj(">>\rstream");
    WriteStreamData(samples.pixels);

    InitObj();
    // For ASCII85 data this is the encoded length, which is what the dictionary has to state.
    WriteObj(std::ssize(samples.pixels));
    EndObj();

    if (samples.IsIndexed()) {
        InitObj();
        WriteObj("<<", filter, "/Length ", std::ssize(samples.palette), " >>\rstream");
        WriteStreamData(samples.palette);
    }
    AddResource(m_document.ImageResources, name, object);
}

void clsPdfWriter::WriteStreamData(std::string_view data) {
    Write(data);
    WriteObj("\rendstream");
    EndObj();
}

void clsPdfWriter::DrawImg(std::string_view name, float x, float y, float width, float height,
                           std::string_view kind) {
    Step("DrawImg", [&] {
        // A bitmap's bottom row comes first, so it hangs upside down from the top edge of its box.
        const bool bitmap = UpperAnsi(kind) == "BMP";
        const Shift shift = bitmap ? kBitmapShift : kJpegShift;
        // Here y counts downwards from the top of the paper. With y = 10 and height = 20 a JPEG
        // stands on the edge at 30 and grows upwards, while a bitmap starts at 10 and its negative
        // height takes it down to 30.
        const float edge = bitmap ? y : y + height;
        const float points = ToSpace(height);
        // An image fills the unit square, so the matrix gives it its size and place; "q" and "Q"
        // confine the matrix to this picture.
        WriteObj("q\r", ToStr(ToSpace(width)), "  0 0 ", ToStr(bitmap ? -points : points), " ",
                 ToStr(ToSpace(x + shift.right)), " ", ToStr(PaperHeight - ToSpace(edge + shift.down)),
                 " cm\r/", name, " Do\rQ");
    });
}

}  // namespace velmora
