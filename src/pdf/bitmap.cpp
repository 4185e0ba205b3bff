#include "pdf/bitmap.h"

#include <algorithm>
#include <array>
#include <bit>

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
constexpr uint32_t kRuns8 = 1;
constexpr uint32_t kRuns4 = 2;
constexpr uint32_t kMaskedRows = 3;
constexpr size_t kTableEntrySize = 4;
constexpr uint8_t kTrueColour = 24;
constexpr uint32_t kHighColour = 16;
constexpr uint32_t kPaddedTrueColour = 32;

// Run lengths can describe a huge picture in a few bytes; the PDF would hold every one of its samples.
constexpr uint64_t kLargestExpandedRows = 64 * 1024 * 1024;

// Red, green and blue, as the bits of a pixel that hold each of them.
using Masks = std::array<uint32_t, 3>;
// Five bits a colour, as a 16-bit bitmap without masks of its own holds them.
constexpr Masks kFiveBitsEach = {0x7C00, 0x03E0, 0x001F};
constexpr Masks kBytesBlueFirst = {0xFF0000, 0xFF00, 0xFF};

bool IsSampleDepth(uint32_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == kTrueColour;
}

uint64_t RowBytes(int32_t width, uint32_t bits) {
    return (static_cast<uint64_t>(width) * bits + 7) / 8;
}

size_t ColourSize(bool grey) {
    return grey ? 1 : 3;
}

void AppendColour(std::string& samples, const std::array<uint8_t, 3>& colour, bool grey) {
    if (grey) {
        const double level = 0.33 * colour[0] + 0.59 * colour[1] + 0.11 * colour[2];
        samples += static_cast<char>(std::min(ToLong(level), 255));
    } else {
        samples.append(colour.begin(), colour.end());
    }
}

// The bits of one colour as eight: fewer repeat downwards, so that all of them set is 255, as the screen
// shows such a picture; more lose their lowest.
uint8_t Level(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    const int bits = std::popcount(mask);
    const uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    if (bits >= 8) return static_cast<uint8_t>(value >> (bits - 8));
    uint32_t level = 0;
    for (int shift = 8 - bits; shift > -bits; shift -= bits)
        level |= shift >= 0 ? value << shift : value >> -shift;
    return static_cast<uint8_t>(level);
}

void AppendPixels(std::string& samples, std::string_view row, uint32_t bits, const Masks& masks, bool grey) {
    const size_t step = bits / 8;
    for (size_t start = 0; start + step <= row.size(); start += step) {
        const uint32_t pixel = ReadLittleEndian(row, start, step);
        AppendColour(samples, {Level(pixel, masks[0]), Level(pixel, masks[1]), Level(pixel, masks[2])}, grey);
    }
}

// A mask is one run of bits within the pixel, or none: a colour that the pixels do not hold is 0.
bool IsMask(uint32_t mask, uint32_t bits) {
    if (mask == 0) return true;
    if (bits < 32 && mask >> bits != 0) return false;
    const uint32_t run = mask >> std::countr_zero(mask);
    return (run & (run + 1)) == 0;
}

// Nothing for masks where none belong, and for masks that are not a run of bits.
std::optional<Masks> ReadMasks(std::string_view headers, uint32_t bits, uint32_t compression) {
    if (compression != kMaskedRows) return bits == kHighColour ? kFiveBitsEach : kBytesBlueFirst;
    Masks masks{};
    if (headers.size() < kMaskFields + 4 * masks.size()) return std::nullopt;
    for (size_t i = 0; i < masks.size(); ++i) {
        masks[i] = ReadLittleEndian(headers, kMaskFields + 4 * i);
        if (!IsMask(masks[i], bits)) return std::nullopt;
    }
    return masks;
}

// The entries that a short table lacks are black. False when the table does not fit before the pixels.
bool ReadPalette(std::string_view headers, BitmapSamples& samples, bool grey) {
    const uint32_t entries = 1u << samples.bitsPerPixel;
    const uint32_t used = ReadLittleEndian(headers, kColoursUsedField);
    const size_t tableSize = (used == 0 ? entries : std::min(used, entries)) * kTableEntrySize;
    const std::string_view table =
        headers.substr(kInfoHeader + ReadLittleEndian(headers, kInfoHeader), tableSize);
    if (table.size() < tableSize) return false;
    for (size_t start = 0; start < table.size(); start += kTableEntrySize) {
        const auto level = [&](size_t at) { return static_cast<uint8_t>(table[start + at]); };
        AppendColour(samples.palette, {level(2), level(1), level(0)}, grey);
    }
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

struct Layout {
    int32_t width = 0;
    int64_t height = 0;  // Negative: the top row comes first.
    uint32_t bits = 0;
    uint32_t compression = 0;
};

bool IsRunLength(const Layout& layout) {
    return (layout.compression == kRuns8 && layout.bits == 8) ||
           (layout.compression == kRuns4 && layout.bits == 4);
}

bool IsReadable(const Layout& layout) {
    if (layout.width <= 0 || layout.height == 0) return false;
    switch (layout.compression) {
        case kPlainRows:
            return IsSampleDepth(layout.bits) || layout.bits == kHighColour ||
                   layout.bits == kPaddedTrueColour;
        case kMaskedRows: return layout.bits == kHighColour || layout.bits == kPaddedTrueColour;
        // Compressed rows are always stored bottom row first.
        default: return IsRunLength(layout) && layout.height > 0;
    }
}

// Palette indices, packed as plain rows pack them, from the pairs of bytes that give runs of one index,
// rows' ends, jumps, and literal indices. What no run reaches is index 0. Nothing when the data end before
// the last row does.
class RunExpander {
public:
    RunExpander(int32_t width, size_t height, uint32_t bits)
        : m_width(static_cast<size_t>(width)),
          m_height(height),
          m_bits(bits),
          m_rowBytes(static_cast<size_t>(RowBytes(width, bits))),
          m_pixels(m_rowBytes * height, '\0') {}

    std::optional<std::string> Expand(std::string_view data) {
        for (size_t at = 0; m_y < m_height; at += kPair) {
            if (at + kPair > data.size()) return std::nullopt;
            const auto count = static_cast<uint8_t>(data[at]);
            const auto value = static_cast<uint8_t>(data[at + 1]);
            if (count > 0) {
                for (size_t i = 0; i < count; ++i) {
                    Put(m_bits == 8 || i % 2 == 1 ? value & Lowest() : value >> 4);
                }
            } else if (value == kEndOfRow) {
                m_x = 0;
                ++m_y;
            } else if (value == kEndOfPicture) {
                break;
            } else if (value == kJump) {
                if (at + 2 * kPair > data.size()) return std::nullopt;
                m_x += static_cast<uint8_t>(data[at + 2]);
                m_y += static_cast<uint8_t>(data[at + 3]);
                at += kPair;
            } else {
                // Literal indices, padded to a whole pair of bytes.
                const size_t bytes = (value * m_bits + 7) / 8;
                const std::string_view literal = data.substr(at + kPair, (bytes + 1) / kPair * kPair);
                if (literal.size() < bytes) return std::nullopt;
                for (size_t i = 0; i < value; ++i) Put(LiteralIndex(literal, i));
                at += literal.size();
            }
        }
        return std::move(m_pixels);
    }

private:
    static constexpr size_t kPair = 2;
    static constexpr uint8_t kEndOfRow = 0;
    static constexpr uint8_t kEndOfPicture = 1;
    static constexpr uint8_t kJump = 2;

    uint8_t Lowest() const { return static_cast<uint8_t>((1u << m_bits) - 1); }

    uint8_t LiteralIndex(std::string_view literal, size_t i) const {
        const auto byte = static_cast<uint8_t>(literal[i * m_bits / 8]);
        return m_bits == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & Lowest());
    }

    // A run that goes past the right edge is cut there.
    void Put(uint32_t index) {
        if (m_x < m_width && m_y < m_height) {
            char& byte = m_pixels[m_y * m_rowBytes + m_x * m_bits / 8];
            const uint32_t shift = m_bits == 8 ? 0 : (m_x % 2 == 0 ? 4 : 0);
            byte = static_cast<char>(static_cast<uint8_t>(byte) | index << shift);
        }
        ++m_x;
    }

    size_t m_width, m_height;
    uint32_t m_bits;
    size_t m_rowBytes;
    std::string m_pixels;
    size_t m_x = 0, m_y = 0;
};

std::optional<std::string> PlainPixels(std::string_view rows, const Layout& layout, const Masks& masks,
                                       bool grey) {
    const uint64_t rowBytes = RowBytes(layout.width, layout.bits);
    const uint64_t stride = (rowBytes + 3) / 4 * 4;
    const auto height = static_cast<size_t>(std::abs(layout.height));
    if (height > rows.size() / stride) return std::nullopt;

    std::string pixels;
    const bool indexed = layout.bits <= 8;
    pixels.reserve(height * (indexed ? rowBytes : static_cast<size_t>(layout.width) * ColourSize(grey)));
    for (size_t y = 0; y < height; ++y) {
        const size_t stored = layout.height < 0 ? height - 1 - y : y;
        const std::string_view row = rows.substr(stored * static_cast<size_t>(stride), rowBytes);
        if (indexed) {
            pixels += row;
        } else {
            AppendPixels(pixels, row, layout.bits, masks, grey);
        }
    }
    return pixels;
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
    const Layout layout = {static_cast<int32_t>(ReadLittleEndian(file, kWidthField)),
                           static_cast<int32_t>(ReadLittleEndian(file, kHeightField)),
                           ReadLittleEndian(file, kDepthField, 2), ReadLittleEndian(file, kCompressionField)};
    if (!IsReadable(layout)) return std::nullopt;
    const auto masks = ReadMasks(*headers, layout.bits, layout.compression);
    if (!masks) return std::nullopt;

    BitmapSamples samples;
    samples.width = layout.width;
    samples.height = static_cast<int32_t>(std::abs(layout.height));
    samples.bitsPerPixel = layout.bits <= 8 ? static_cast<uint8_t>(layout.bits) : kTrueColour;
    if (samples.IsIndexed() && !ReadPalette(*headers, samples, grey)) return std::nullopt;

    const std::string_view data = file.substr(headers->size());
    std::optional<std::string> pixels;
    if (!IsRunLength(layout)) {
        pixels = PlainPixels(data, layout, *masks, grey);
    } else if (RowBytes(layout.width, layout.bits) * static_cast<uint64_t>(layout.height) <=
               kLargestExpandedRows) {
        pixels = RunExpander(layout.width, static_cast<size_t>(layout.height), layout.bits).Expand(data);
    }
    if (!pixels) return std::nullopt;
    samples.pixels = std::move(*pixels);
    return samples;
}

std::optional<BitmapSamples> LeggeBMP(const std::wstring& path, bool grey) {
    return Routine{kPdfWriter, "LeggeBMP"}.Result([&]() -> std::optional<BitmapSamples> {
        if (!FileExists(path)) return std::nullopt;
        return ParseBitmap(ReadPictureFile(File(path, File::Mode::Read)), grey);
    });
}

}  // namespace velmora
