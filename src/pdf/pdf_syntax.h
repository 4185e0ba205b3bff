// Numbers and strings as a PDF file spells them, and the buffer in which its lines are put together.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr int kPdfDecimals = 3;

// A number rounded to `decimals` places (0 to 3), halves to even, with at most 7 significant digits of a
// single and 15 of a double. It is written with a point, without trailing zeros and never with an exponent.
template <std::floating_point Real>
struct ToStr {
    explicit ToStr(Real number, int places = kPdfDecimals) : value(number), decimals(places) {}

    Real value;
    int decimals;
};

// The body of a literal string: "\", "(" and ")" get a backslash.
struct ToPdfStr {
    explicit ToPdfStr(std::string_view characters) : text(characters) {}

    std::string_view text;
};

// It keeps its storage when it is cleared, so that one buffer writes a whole document without allocating.
class PdfBuffer {
public:
    std::string_view Text() const { return {m_bytes.data(), m_size}; }
    PdfBuffer& Clear() {
        m_size = 0;
        return *this;
    }

    // A literal's length is a constant, which turns its copy into a move or two.
    template <size_t kSize>
    PdfBuffer& operator<<(const char (&literal)[kSize]) {
        std::memcpy(Room(kSize), literal, kSize - 1);
        m_size += kSize - 1;
        return *this;
    }
    PdfBuffer& operator<<(std::string_view text);
    PdfBuffer& operator<<(int64_t number);
    // A fraction goes through ToStr.
    PdfBuffer& operator<<(std::floating_point auto) = delete;
    // NaN and infinity are the overflow error.
    PdfBuffer& operator<<(ToStr<float> number);
    PdfBuffer& operator<<(ToStr<double> number);
    PdfBuffer& operator<<(ToPdfStr string);

private:
    // The end of the text, with room for that many more bytes.
    char* Room(size_t count) {
        if (m_bytes.size() - m_size < count) m_bytes.resize(2 * (m_size + count));
        return m_bytes.data() + m_size;
    }
    PdfBuffer& EndAt(const char* end) {
        m_size = static_cast<size_t>(end - m_bytes.data());
        return *this;
    }

    std::vector<char> m_bytes;
    size_t m_size = 0;
};

}  // namespace velmora
