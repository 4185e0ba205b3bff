#include "document/number_format.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/error.h"
#include "common/text.h"

namespace velmora {
namespace {

constexpr std::string_view kDigitPlaces = "#0";
// What a field shows for a number that does not fit it.
constexpr char kNoRoom = '#';
constexpr size_t npos = std::string_view::npos;
// Each scaling comma divides by 1,000.
constexpr int kPowersPerScalingComma = 3;

// Whether a group ends with this many integer digits still to come.
bool GroupEndsBefore(int digits, std::string_view grouping) {
    int size = 0;
    for (const char c : grouping) {
        if (c < '0' || c > '9') continue;
        if (digits <= 0) return false;
        if (c == '0') return size > 0 && digits % size == 0;
        size = c - '0';
        digits -= size;
        if (digits == 0) return true;
    }
    return false;
}

void AppendIntegerDigit(std::string& text, const DecimalDigits& number, int power, bool grouped,
                        const NumberSymbols& symbols) {
    text += number.Digit(power);
    if (grouped && GroupEndsBefore(power, symbols.grouping)) text += symbols.thousands;
}

bool IsPlace(char c) {
    return c == '#' || c == '0';
}

int CountPlaces(std::string_view pattern) {
    return static_cast<int>(std::ranges::count_if(pattern, IsPlace));
}

// The run of commas that ends just before `end`, as its first position.
size_t CommasBefore(std::string_view pattern, size_t end) {
    while (end > 0 && pattern[end - 1] == ',') --end;
    return end;
}

// The commas directly before the point, at the end of a pattern that has no point, or directly after the last
// digit place whatever text follows ("#,##0, mil"), scale the value and write nothing. Takes them out of the
// pattern and gives their count.
int TakeScalingCommas(std::string& pattern) {
    std::vector<bool> scaling(pattern.size(), false);
    const auto mark = [&](size_t from, size_t to) {
        std::fill(scaling.begin() + from, scaling.begin() + to, true);
    };

    const size_t point = std::min(pattern.find('.'), pattern.size());
    mark(CommasBefore(pattern, point), point);
    if (const size_t last = pattern.find_last_of(kDigitPlaces); last != npos) {
        const size_t after = std::min(pattern.find_first_not_of(',', last + 1), pattern.size());
        mark(last + 1, after);
    }

    std::string kept;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (!scaling[i]) kept += pattern[i];
    }
    const auto count = static_cast<int>(pattern.size() - kept.size());
    pattern = std::move(kept);
    return count;
}

std::string WithoutGroupingMarks(std::string_view pattern) {
    const size_t first = pattern.find_first_of(kDigitPlaces);
    const size_t last = pattern.find_last_of(kDigitPlaces);
    std::string rest;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != ',' || i < first || i > last) rest += pattern[i];
    }
    return rest;
}

// A character of the pattern that stands for no digit.
void AppendLiteral(std::string& text, char c, bool currency) {
    if (currency || c != kCurrencySign) text += c;
}

void AppendIntegerPart(std::string& text, const DecimalDigits& number, std::string_view pattern,
                       NumberForm form, const NumberSymbols& symbols) {
    const size_t zero = pattern.find('0');

    int toWrite = std::max(number.IntegerDigits(), zero == npos ? 0 : CountPlaces(pattern.substr(zero)));
    const auto writeDownTo = [&](int power) {
        while (toWrite > power) AppendIntegerDigit(text, number, --toWrite, form.grouped, symbols);
    };
    int placesLeft = CountPlaces(pattern);
    for (const char c : pattern) {
        if (IsPlace(c)) {
            writeDownTo(--placesLeft);
        } else {
            AppendLiteral(text, c, form.currency);
        }
    }
    writeDownTo(0);
}

void AppendFraction(std::string& text, const DecimalDigits& number, std::string_view pattern, bool currency) {
    // Up to the last "0"; with none, the position after "not found" is the start.
    const int shown =
        std::max(number.FractionDigits(), CountPlaces(pattern.substr(0, pattern.rfind('0') + 1)));
    int place = 0;
    for (const char c : pattern) {
        if (!IsPlace(c)) {
            AppendLiteral(text, c, currency);
        } else if (++place <= shown) {
            text += number.Digit(-place);
        }
    }
}

}  // namespace

std::string FormatNumber(DecimalDigits number, int decimals, bool grouped, const NumberSymbols& symbols) {
    if (decimals == -1) decimals = symbols.defaultDecimals;
    if (decimals < 0) throw Error(ErrorCode::InvalidArgument);
    // A negative amount that rounds to zero keeps its minus sign: "-0.00", not a zero that is red.
    const bool negative = number.IsNegative();
    number.Round(decimals);

    std::string text;
    if (negative) text += '-';
    for (int power = std::max(number.IntegerDigits() - 1, 0); power >= 0; --power) {
        AppendIntegerDigit(text, number, power, grouped, symbols);
    }
    if (decimals > 0) text += symbols.decimal;
    for (int place = 1; place <= decimals; ++place) text += number.Digit(-place);
    return text;
}

std::string FormatPattern(DecimalDigits number, std::string_view written, const NumberSymbols& symbols,
                          NumberForm form) {
    std::string unscaled(written);
    number.DivideByPowerOfTen(kPowersPerScalingComma * TakeScalingCommas(unscaled));
    const std::string unmarked = WithoutGroupingMarks(unscaled);
    const std::string_view pattern = unmarked;
    const bool grouped = form.grouped && pattern.size() < unscaled.size();
    const size_t point = pattern.find('.');
    const std::string_view fraction = point == npos ? std::string_view() : pattern.substr(point + 1);
    const bool negative = number.IsNegative();
    number.Round(CountPlaces(fraction));

    std::string text;
    if (negative) text += '-';
    AppendIntegerPart(text, number, pattern.substr(0, point), {grouped, form.currency}, symbols);
    if (point != npos) text += symbols.decimal;
    AppendFraction(text, number, fraction, form.currency);
    return text;
}

std::string NumberInField(std::string_view text, int width) {
    if (std::cmp_less_equal(text.size(), width)) return FitRight(text, width);
    return std::string(static_cast<size_t>(width), kNoRoom);
}

}  // namespace velmora
