// Integers as our file formats store them: least significant byte first.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

template <std::integral Integer>
std::string LittleEndian(Integer value) {
    std::string bytes(sizeof value, '\0');
    for (size_t i = 0; i < sizeof value; ++i) bytes[i] = static_cast<char>(value >> 8 * i);
    return bytes;
}

// The bytes must be there.
inline uint32_t ReadLittleEndian(std::string_view bytes, size_t offset, size_t size = 4) {
    uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<uint8_t>(bytes[offset + size]);
    return value;
}

inline int32_t Int32From(std::string_view bytes) {
    return static_cast<int32_t>(ReadLittleEndian(bytes, 0));
}

}  // namespace velmora
