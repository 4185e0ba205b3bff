// Takes a fuzzer's bytes apart into arguments. When they run out, everything reads as zero or empty.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "common/variant.h"

namespace velmora::fuzz {

// Holds a view of the fuzzer's bytes, not a copy, so they must outlive it. Each read consumes what
// it returns, so the order of calls decides what a byte means.
class Input {
public:
    explicit Input(std::string_view bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_bytes.empty(); }
    std::string_view Rest() { return Take(m_bytes.size()); }

    template <typename Plain>
    Plain Raw() {
        // Zeroed first, because a short remainder fills only the leading bytes; nothing is copied
        // when none is left.
        Plain value{};
        const std::string_view bytes = Take(sizeof value);
        if (!bytes.empty()) std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

    uint8_t Byte() { return Raw<uint8_t>(); }
    bool Flag() { return Byte() % 2 != 0; }
    // Mostly the small numbers that mean something, now and then any.
    int16_t Number() {
        const auto byte = Raw<int8_t>();
        // The byte -128 announces a full 16-bit number in the next two bytes; -127 to 127 stand
        // for themselves.
        return byte == INT8_MIN ? Raw<int16_t>() : byte;
    }
    std::string Text() { return std::string(Take(Byte())); }

    Variant Value() {
        constexpr int kDecimalScales = 29;
        // Exhausted input reads as 0 here and so gives a double of zero, not Empty.
        switch (Byte() % 12) {
            case 0: return Raw<double>();
            case 1: return Text();
            case 2: return Number();
            case 3: return Raw<int64_t>();
            case 4: return Raw<float>();
            case 5: return Currency{Raw<int64_t>()};
            case 6:
                // The braces fix the reading order; the scale stays within 0 to 28.
                return Decimal{Flag(), Raw<uint32_t>(), Raw<uint64_t>(),
                               static_cast<uint8_t>(Byte() % kDecimalScales)};
            case 7: return Date{Raw<double>()};
            case 8: return Flag();
            case 9: return Null{};
            case 10: return Unusable{};
            default: return Empty{};
        }
    }

    VariantArray Values() {
        VariantArray values;
        values.elements.resize(Byte() % 8);
        for (Variant& value : values.elements) value = Value();
        return values;
    }

private:
    std::string_view Take(size_t count) {
        const std::string_view taken = m_bytes.substr(0, count);
        // Moves on by what was taken, since a count beyond the end may not be removed.
        m_bytes.remove_prefix(taken.size());
        return taken;
    }

    std::string_view m_bytes;
};

}  // namespace velmora::fuzz
