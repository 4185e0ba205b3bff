// Integers as the saved report and the worksheet store them: least significant byte first.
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

// From the first four bytes, which must be there.
inline int32_t Int32From(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = sizeof value; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return static_cast<int32_t>(value);
}

}  // namespace velmora
