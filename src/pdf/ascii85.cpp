/*
 * Reads four bytes at a time as one big-endian number, writes it as base-85 digits counted from
 * '!', and closes with the end marker.
 */
#include "pdf/ascii85.h"

#include <cstdint>

namespace velmora {
namespace {

constexpr size_t kGroupBytes = 4;
constexpr size_t kGroupDigits = 5;
constexpr uint32_t kBase = 85;
constexpr std::string_view kEndMarker = "~>";

}  // namespace

std::string ToASCII85(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupDigits + kEndMarker.size());
    for (size_t start = 0; start < bytes.size(); start += kGroupBytes) {
        const std::string_view group = bytes.substr(start, kGroupBytes);
        uint32_t value = 0;
        for (size_t i = 0; i < kGroupBytes; ++i) {
            value = value << 8 | (i < group.size() ? static_cast<uint8_t>(group[i]) : 0u);
        }
        // Only a full group may shrink to 'z', which stands for four zero bytes.
        if (value == 0 && group.size() == kGroupBytes) {
            text += 'z';
            continue;
        }
        char digits[kGroupDigits];
        for (size_t i = kGroupDigits; i-- > 0; value /= kBase)
            digits[i] = static_cast<char>('!' + value % kBase);
        // A short group, filled up with zeros, keeps one digit more than it has bytes: a lone "A"
        // is 0x41000000, whose first digits are 20 and 75, and gives "5l".
        text.append(digits, group.size() + 1);
    }
    text += kEndMarker;
    return text;
}

}  // namespace velmora
