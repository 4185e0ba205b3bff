// Finds what a PDF has to say about a JPEG file. The picture itself is never decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velmora {

struct JpegFrame {
    int32_t width = 0;
    int32_t height = 0;
    std::string_view colourSpace;  // "DeviceGray", "DeviceRGB" or "DeviceCMYK".
    int32_t bitsPerComponent = 8;
    bool invertedCmyk = false;  // Its ink is 255 where there is none.
};

struct JpegRefusal {
    std::wstring reason;  // Empty when the user is not told: a file with no usable frame, or with no scan.
};

// From a whole file's bytes.
std::variant<JpegFrame, JpegRefusal> ParseJpeg(std::string_view file);

struct JpegImage {
    JpegFrame frame;
    std::string data;  // The whole file.
};

// Tells the user why a file is refused.
std::optional<JpegImage> PDFParseJPG(const std::wstring& path);

}  // namespace velmora
