// Reads a picture's file into memory, within a limit.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "common/file.h"

namespace velmora {

inline constexpr int64_t kLargestPictureFile = std::numeric_limits<int32_t>::max();

// The whole file; a larger one reads as empty, which no reader accepts.
inline std::string ReadPictureFile(File file) {
    const int64_t size = file.Size();
    return size > kLargestPictureFile ? std::string() : file.ReadExactly(static_cast<size_t>(size));
}

}  // namespace velmora
