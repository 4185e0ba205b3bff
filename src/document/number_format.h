// Numbers as report text, with the locale's symbols. Halves are rounded away from zero.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "common/decimal_digits.h"
#include "common/error.h"
#include "platform/locale.h"

namespace velmora {

// "-1,234.50", "0.50", and "-0.00" for a negative amount that rounds to zero. Decimals of -1 mean the
// locale's own count; fewer are an invalid argument.
std::string FormatNumber(DecimalDigits number, int decimals, bool grouped, const NumberSymbols& symbols);

// What a number gives up, in this order, when it is too wide for its field: first its thousands separators,
// then its currency sign.
struct NumberForm {
    bool grouped = true;
    bool currency = true;
};

// The sign that a report writes before an amount, whatever the locale's own.
constexpr char kCurrencySign = '$';

// In the pattern "#" and "0" are digit places, the first "." is the decimal symbol, and a "," between digit
// places turns grouping on. Each "," directly before the point, at the end of a pattern that has no point, or
// directly after the last digit place, divides the value by 1,000 before it is rounded: "###," and
// "#,##0, mil" show thousands. Every other character is written as it is. No integer digit is cut. A form
// without grouping leaves out the thousands separators that the pattern turns on, one without currency the
// "$" of the pattern, and nothing else changes.
std::string FormatPattern(DecimalDigits number, std::string_view pattern, const NumberSymbols& symbols,
                          NumberForm form = {});

// The text right-aligned in a field of `width` columns, or the field filled with "#" when it is too long.
std::string NumberInField(std::string_view text, int width);

// A number right-aligned in a field of `width` columns, which never costs it a digit or its sign. A text too
// long for the field is formatted again without grouping, then also without its currency sign; one that is
// still too long fills the field with "#". `format(form)` gives the text with everything that it writes,
// currency and literal text included. A template, as every amount of a report passes here.
template <typename Format>
std::string FitNumber(int width, const Format& format) {
    if (width < 0) throw Error(ErrorCode::InvalidArgument);
    const auto fits = [&](const std::string& text) { return std::cmp_less_equal(text.size(), width); };
    std::string text = format(NumberForm{});
    if (!fits(text)) text = format(NumberForm{.grouped = false});
    if (!fits(text)) text = format(NumberForm{.grouped = false, .currency = false});
    return NumberInField(text, width);
}

}  // namespace velmora
