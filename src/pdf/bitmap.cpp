#include "pdf/bitmap.h"

#include <algorithm>
#include <array>

#include "common/error.h"
#include "common/file.h"
#include "common/little_endian.h"
#include "common/numbers.h"
#include "pdf/picture_file.h"

namespace velmora {
namespace {

// Where the header's fields are, from the start of the file.
constexpr size_t kPixelOffsetField = 10;
constexpr size_t kInfoHeader = 14;  // It opens with its own size.
constexpr size_t kWidthField = 18;
constexpr size_t kHeightField = 22;
constexpr size_t kDepthField = 28;
constexpr size_t kCompressionField = 30;
constexpr size_t kColoursUsedField = 46;
constexpr size_t kShortestHeaders = 54;
constexpr size_t kMaskFields = 54;  // Red, green and blue: in a longer header, or after the shortest.

constexpr uint32_t kPlainRows = 0;
constexpr uint32_t kMaskedRows = 3;
constexpr size_t kTableEntrySize = 4;
constexpr uint8_t kTrueColour = 24;
constexpr uint32_t kPaddedTrueColour = 32;

// Which byte of a pixel or table entry is red, which green and which blue.
using Channels = std::array<size_t, 3>;
constexpr Channels kBlueFirst = {2, 1, 0};

bool IsSampleDepth(uint32_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == kTrueColour;
}

uint64_t RowBytes(int32_t width, uint32_t bits) {
    return (static_cast<uint64_t>(width) * bits + 7) / 8;
}

size_t ColourSize(bool grey) {
    return grey ? 1 : 3;
}

void AppendColours(std::string& samples, std::string_view source, size_t step, const Channels& at,
                   bool grey) {
    for (size_t start = 0; start < source.size(); start += step) {
        const char colour[] = {source[start + at[0]], source[start + at[1]], source[start + at[2]]};
        if (!grey) {
            samples.append(colour, std::size(colour));
            continue;
        }
        const auto level = [&](size_t channel) { return static_cast<uint8_t>(colour[channel]); };
        samples +=
            static_cast<char>(std::min(ToLong(0.33 * level(0) + 0.59 * level(1) + 0.11 * level(2)), 255));
    }
}

// Nothing for compressed rows, and for masks that are not whole bytes.
std::optional<Channels> ReadChannels(std::string_view headers, uint32_t bits) {
    const uint32_t compression = ReadLittleEndian(headers, kCompressionField);
    if (compression == kPlainRows) return kBlueFirst;

    Channels channels{};
    if (compression != kMaskedRows || bits != kPaddedTrueColour) return std::nullopt;
    if (headers.size() < kMaskFields + 4 * channels.size()) return std::nullopt;
    constexpr std::array<uint32_t, 4> kByteMasks = {0xFF, 0xFF00, 0xFF0000, 0xFF000000};
    for (size_t i = 0; i < channels.size(); ++i) {
        const auto mask = std::ranges::find(kByteMasks, ReadLittleEndian(headers, kMaskFields + 4 * i));
        if (mask == kByteMasks.end()) return std::nullopt;
        channels[i] = static_cast<size_t>(mask - kByteMasks.begin());
    }
    return channels;
}

// The entries that a short table lacks are black. False when the table does not fit before the pixels.
bool ReadPalette(std::string_view headers, BitmapSamples& samples, bool grey) {
    const uint32_t entries = 1u << samples.bitsPerPixel;
    const uint32_t used = ReadLittleEndian(headers, kColoursUsedField);
    const size_t tableSize = (used == 0 ? entries : std::min(used, entries)) * kTableEntrySize;
    const std::string_view table =
        headers.substr(kInfoHeader + ReadLittleEndian(headers, kInfoHeader), tableSize);
    if (table.size() < tableSize) return false;
    AppendColours(samples.palette, table, kTableEntrySize, kBlueFirst, grey);
    samples.palette.resize(entries * ColourSize(grey));
    return true;
}

// All that comes before the pixels. Nothing when the file is no bitmap or its offsets do not fit together.
std::optional<std::string_view> HeadersOf(std::string_view file) {
    if (file.size() < kShortestHeaders || !file.starts_with("BM")) return std::nullopt;
    const uint64_t infoEnd = uint64_t{kInfoHeader} + ReadLittleEndian(file, kInfoHeader);
    const uint32_t pixelOffset = ReadLittleEndian(file, kPixelOffsetField);
    if (infoEnd < kShortestHeaders || infoEnd > pixelOffset || pixelOffset > file.size()) return std::nullopt;
    return file.substr(0, pixelOffset);
}

}  // namespace

bool BitmapSamples::IsConsistent(bool grey) const {
    if (width <= 0 || height <= 0 || !IsSampleDepth(bitsPerPixel)) return false;
    const uint64_t row = RowBytes(width, !IsIndexed() && grey ? 8 : bitsPerPixel);
    if (pixels.size() != row * static_cast<uint64_t>(height)) return false;
    return !IsIndexed() || palette.size() == ColourSize(grey) << bitsPerPixel;
}

std::optional<BitmapSamples> ParseBitmap(std::string_view file, bool grey) {
    const auto headers = HeadersOf(file);
    if (!headers) return std::nullopt;
    const std::string_view rows = file.substr(headers->size());
    const auto width = static_cast<int32_t>(ReadLittleEndian(file, kWidthField));
    const int64_t signedHeight = static_cast<int32_t>(ReadLittleEndian(file, kHeightField));
    const uint32_t bits = ReadLittleEndian(file, kDepthField, 2);
    const auto channels = ReadChannels(*headers, bits);
    if (!channels || width <= 0 || !(IsSampleDepth(bits) || bits == kPaddedTrueColour)) return std::nullopt;

    const uint64_t stride = (RowBytes(width, bits) + 3) / 4 * 4;
    const auto height = static_cast<size_t>(std::abs(signedHeight));
    if (height == 0 || height > rows.size() / stride) return std::nullopt;

    BitmapSamples samples;
    samples.width = width;
    samples.height = static_cast<int32_t>(height);
    samples.bitsPerPixel = std::min(static_cast<uint8_t>(bits), kTrueColour);
    if (samples.IsIndexed() && !ReadPalette(*headers, samples, grey)) return std::nullopt;

    const auto rowBytes = static_cast<size_t>(RowBytes(width, bits));
    samples.pixels.reserve(height * rowBytes);
    for (size_t y = 0; y < height; ++y) {
        const size_t stored = signedHeight < 0 ? height - 1 - y : y;
        const std::string_view row = rows.substr(stored * static_cast<size_t>(stride), rowBytes);
        if (samples.IsIndexed()) {
            samples.pixels += row;
        } else {
            AppendColours(samples.pixels, row, bits / 8, *channels, grey);
        }
    }
    return samples;
}

std::optional<BitmapSamples> LeggeBMP(const std::wstring& path, bool grey) {
    return Routine{kPdfWriter, "LeggeBMP"}.Result([&]() -> std::optional<BitmapSamples> {
        if (!FileExists(path)) return std::nullopt;
        return ParseBitmap(ReadPictureFile(File(path, File::Mode::Read)), grey);
    });
}

}  // namespace velmora
