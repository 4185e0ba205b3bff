/*
 * Walks the marker segments of a JPEG held in memory and collects what an image dictionary needs:
 * size, colour space and whether CMYK ink is inverted. ParseJpeg works on bytes alone and answers
 * with a frame or a refusal. PDFParseJPG reads the file, hands its bytes to ParseJpeg and shows
 * the refusal's reason when there is one. Reads beyond the end give zeros, so a cut-off segment
 * fails the checks on its values and not on its length.
 */
#include "pdf/jpeg.h"

#include <algorithm>
#include <array>

#include "common/auxilor.h"
#include "common/error.h"
#include "pdf/picture_file.h"

namespace velmora {
namespace {

constexpr size_t kSmallestFile = 250;
constexpr size_t kMarkerSize = 2;

constexpr uint8_t kFill = 0xFF;
constexpr std::string_view kStartOfImage = "FFD8";
constexpr std::string_view kEndOfImage = "FFD9";
constexpr std::string_view kStartOfScan = "FFDA";
constexpr std::string_view kApplication0 = "FFE0";
constexpr std::string_view kApplication14 = "FFEE";
constexpr std::string_view kAdobe = "Adobe";
constexpr std::array<std::string_view, 7> kFrames = {"FFC0", "FFC1", "FFC2", "FFC3", "FFC5", "FFC6", "FFC7"};

// Where a segment's fields are, from its marker.
constexpr size_t kHeightField = 5;
constexpr size_t kWidthField = 7;
constexpr size_t kComponentsField = 9;
constexpr size_t kUnitsField = 11;
constexpr size_t kSegmentData = 4;
constexpr uint8_t kLastUnit = 2;

// Beyond the end there are zeros.
uint8_t ByteAt(std::string_view bytes, size_t offset) {
    return offset < bytes.size() ? static_cast<uint8_t>(bytes[offset]) : 0;
}

// The high byte comes first: 01 2C gives 1 * 256 + 44 = 300.
int32_t PDFIntVal(std::string_view bytes, size_t offset) {
    return ByteAt(bytes, offset) * 256 + ByteAt(bytes, offset + 1);
}

// The result has four upper-case digits, leading zeros included, so it can be compared with the
// marker constants as text.
std::string PDFIntAsHex(std::string_view bytes, size_t offset) {
    const int32_t value = PDFIntVal(bytes, offset);
    const auto digit = [&](int shift) { return "0123456789ABCDEF"[value >> shift & 0xF]; };
    return {digit(12), digit(8), digit(4), digit(0)};
}

// A segment that ends before its component count reads 0 there and gives no frame.
std::optional<JpegFrame> ReadFrame(std::string_view segment) {
    JpegFrame frame;
    frame.width = PDFIntVal(segment, kWidthField);
    frame.height = PDFIntVal(segment, kHeightField);
    switch (ByteAt(segment, kComponentsField)) {
        case 1: frame.colourSpace = "DeviceGray"; break;
        case 3: frame.colourSpace = "DeviceRGB"; break;
        case 4: frame.colourSpace = "DeviceCMYK"; break;
        default: return std::nullopt;
    }
    if (frame.width == 0 || frame.height == 0) return std::nullopt;
    return frame;
}

// A file that cannot be opened is refused as one that is too short.
std::string ContentsOf(const std::wstring& path) {
    File file;
    try {
        file = File(path, File::Mode::Read);
    } catch (const Error&) {
        return {};
    }
    return ReadPictureFile(std::move(file));
}

}  // namespace

std::variant<JpegFrame, JpegRefusal> ParseJpeg(std::string_view file) {
    // This also keeps the subtraction below from wrapping round on an empty file.
    if (file.size() < kSmallestFile) return JpegRefusal{L"Fichier image non JPEG."};
    const size_t end = file.size() - kMarkerSize;
    if (PDFIntAsHex(file, 0) != kStartOfImage || PDFIntAsHex(file, end) != kEndOfImage) {
        return JpegRefusal{L"Marqueur de début JPEG ou marqueur de fin JPEG non valide."};
    }

    std::optional<JpegFrame> frame;
    bool adobe = false;
    // The walk starts behind the start marker and stays in front of the end marker.
    for (size_t position = kMarkerSize; position < end;) {
        while (ByteAt(file, position) == kFill && ByteAt(file, position + 1) == kFill) ++position;
        const std::string marker = PDFIntAsHex(file, position);
        // The length field counts its own two bytes but not the marker: a length of 16 makes a
        // segment of 18 bytes. Even a length of 0 moves the walk on by 2, so the loop ends.
        const size_t size = kMarkerSize + static_cast<size_t>(PDFIntVal(file, position + kMarkerSize));
        if (position + size > end) break;
        // Beyond here lie compressed data, and in a camera's file further pictures with frames of their own.
        if (marker == kStartOfScan && frame) {
            // The programs that write an Adobe segment store CMYK inverted, and nothing else in the file says
            // so.
            frame->invertedCmyk = adobe && frame->colourSpace == "DeviceCMYK";
            return *frame;
        }
        if (marker == kStartOfScan) break;

        const std::string_view segment = file.substr(position, size);
        // A later frame replaces an earlier one, also when the later one is unusable and leaves
        // none.
        if (std::ranges::count(kFrames, marker) != 0) frame = ReadFrame(segment);
        if (marker == kApplication14 && segment.size() > kSegmentData &&
            segment.substr(kSegmentData).starts_with(kAdobe)) {
            adobe = true;
        }
        // In a JFIF segment the units follow 4 bytes of marker and length, 5 of identifier and 2
        // of version, hence offset 11.
        const uint8_t units = ByteAt(file, position + kUnitsField);
        if (marker == kApplication0 && units > kLastUnit) {
            return JpegRefusal{L"Erreur de résolution d'image , l'Opcode est " + std::to_wstring(units) +
                               L"Les Opcodes valides sont  0, 1, 2."};
        }
        position += size;
    }
    // The empty reason makes PDFParseJPG return nothing without a message.
    return JpegRefusal{};
}

std::optional<JpegImage> PDFParseJPG(const std::wstring& path) {
    return Routine{kPdfWriter, "PDFParseJPG"}.Result([&]() -> std::optional<JpegImage> {
        std::string data = ContentsOf(path);
        const auto result = ParseJpeg(data);
        // The frame's colour space is a view of a literal and not of the file's bytes, so moving
        // the data leaves it valid.
        if (const auto* frame = std::get_if<JpegFrame>(&result)) return JpegImage{*frame, std::move(data)};

        if (const std::wstring& reason = std::get<JpegRefusal>(result).reason; !reason.empty()) {
            MsgBox(reason + L"\r\nImpossible d'inclure l'image dans le fichier PDF.", BoxStyle::Critical,
                   L"Fichier Image - ");
        }
        return std::nullopt;
    });
}

}  // namespace velmora
