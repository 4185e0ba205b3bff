// Reads a Windows bitmap into the plain samples that a PDF image holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A colour is red, green and blue, or one byte in a grey picture.
struct BitmapSamples {
    // Bottom row first, without padding: a colour for each pixel at 24 bits, else packed palette indices.
    std::string pixels;
    std::string palette;  // A colour for every index; empty at 24 bits.
    int32_t width = 0;
    int32_t height = 0;
    uint8_t bitsPerPixel = 0;  // 1, 4, 8 or 24.

    bool IsIndexed() const { return bitsPerPixel <= 8; }
    // Whether the depth is one of the four, and the arrays are as long as the sizes say.
    bool IsConsistent(bool grey) const;
};

// From a whole file's bytes: 1, 4, 8, 16, 24 or 32 bits a pixel, plain or with masks, or 4 or 8 compressed to
// run lengths. 16 and 32 bits become 24, run lengths plain indices. Nothing for any other bitmap, or for one
// whose header promises more than the file holds.
std::optional<BitmapSamples> ParseBitmap(std::string_view file, bool grey);

// Nothing also when the file is missing, or cannot be read and the user gives up.
std::optional<BitmapSamples> LeggeBMP(const std::wstring& path, bool grey);

}  // namespace velmora
