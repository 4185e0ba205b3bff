/*
 * Converts between UTF-16 text and the single bytes of the Windows code page for Western Europe,
 * writes UTF-8, and changes or ignores case. AnsiByte and WideCharacter convert one character each
 * and share the table of bytes 0x80 to 0x9F; the functions for whole texts are built on them. What
 * the code page lacks becomes a similar character or "?", so a trip through bytes can lose text.
 */
#include "common/code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace velmora {
namespace {

// Bytes 0x80 to 0x9F. The five that the code page leaves free stand for themselves, as in Windows.
constexpr std::array<wchar_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Capital and small letters that do not lie 0x20 apart.
constexpr std::array<std::pair<char, char>, 4> kOddCases = {
    {{'\x8A', '\x9A'}, {'\x8C', '\x9C'}, {'\x8E', '\x9E'}, {'\x9F', '\xFF'}}};

constexpr int kCaseDistance = 0x20;

// A letter beyond the first 65,536 takes two units of UTF-16, the first from the high range.
bool IsPairOpening(wchar_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsPairClosing(wchar_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Leaves out 0xD7, the multiplication sign, which lies among the capitals. This also keeps
// UpperAnsi from turning the division sign 0xF7 into it. The code is an int because UpperAnsi may
// pass a negative one.
bool IsPlainCapital(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
}

char AnsiByte(wchar_t c) {
    const auto code = static_cast<uint32_t>(c);
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    const auto found = std::ranges::find(kHighControls, c);
    // The position in the table is the byte's distance from 0x80: the euro sign, 0x20AC, is first
    // and gives 0x80.
    if (found != kHighControls.end()) return static_cast<char>(0x80 + (found - kHighControls.begin()));
    // Newer versions of Windows put narrow blanks into times and between groups of digits.
    if ((code >= 0x2000 && code <= 0x200A) || code == 0x202F) return ' ';
    // An amount must not lose its sign to a typographic minus.
    return code == 0x2212 ? '-' : '?';
}

wchar_t WideCharacter(char c) {
    // A char may be signed, and a negative code would miss the table.
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x80 && code < 0xA0 ? kHighControls[code - 0x80] : static_cast<wchar_t>(code);
}

template <typename Result, typename Text, typename Convert>
Result Map(Text text, Convert convert) {
    Result result(text.size(), 0);
    std::ranges::transform(text, result.begin(), convert);
    return result;
}

}  // namespace

std::string ToAnsi(std::wstring_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the first unit of a pair, so that the letter gives one "?" and not two.
        if (IsPairOpening(text[i]) && i + 1 < text.size() && IsPairClosing(text[i + 1])) ++i;
        result += AnsiByte(text[i]);
    }
    return result;
}

std::wstring ToWide(std::string_view ansi) {
    return Map<std::wstring>(ansi, [](char c) { return WideCharacter(c); });
}

std::string ToUtf8(std::wstring_view text) {
    std::string result;
    for (const wchar_t c : text) {
        const auto code = static_cast<uint32_t>(c);
        // The number of bytes after the first. For 0x20AC it is 2: the lead is 0xE0 | 2 = 0xE2,
        // and the remaining twelve bits, six at a time, give 0x82 and 0xAC.
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        constexpr std::array<uint32_t, 4> kLead = {0x00, 0xC0, 0xE0, 0xF0};
        result += static_cast<char>(kLead[following] | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return result;
}

char LowerAnsi(char c) {
    if (IsPlainCapital(static_cast<unsigned char>(c))) return static_cast<char>(c + kCaseDistance);
    for (const auto& [capital, lower] : kOddCases) {
        if (c == capital) return lower;
    }
    return c;
}

char UpperAnsi(char c) {
    // Tests the capital that the letter would have: 0xE9 less 0x20 is 0xC9, a capital, so it is
    // returned.
    if (IsPlainCapital(static_cast<unsigned char>(c) - kCaseDistance)) {
        return static_cast<char>(c - kCaseDistance);
    }
    for (const auto& [capital, lower] : kOddCases) {
        if (c == lower) return capital;
    }
    return c;
}

std::string LowerAnsi(std::string_view text) {
    return Map<std::string>(text, [](char c) { return LowerAnsi(c); });
}

std::string UpperAnsi(std::string_view text) {
    return Map<std::string>(text, [](char c) { return UpperAnsi(c); });
}

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
    const auto fold = [](wchar_t c) {
        const char byte = AnsiByte(c);
        // Folds only what survives the trip through a byte. Otherwise two different Greek letters,
        // both "?" as bytes, would count as equal.
        return WideCharacter(byte) == c ? WideCharacter(LowerAnsi(byte)) : c;
    };
    return std::ranges::equal(a, b, {}, fold, fold);
}

}  // namespace velmora
