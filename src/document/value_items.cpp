/*
 * Turns variants into text and prints them on the document's current page. Each entry point first
 * gives up if the document is cancelled, then converts inside a Routine step and prints only if
 * that step succeeded. The two number functions call Tabs before converting, while dates go
 * wherever the page stands.
 */
#include "document/value_items.h"

#include <array>
#include <utility>

#include "common/dates.h"
#include "common/error.h"
#include "common/text.h"
#include "document/date_format.h"
#include "document/number_format.h"

namespace velmora {
namespace {

struct FixedFormat {
    int decimals;
    bool grouped;
    const char* prefix;
};

// The caller's format code is the index, so the order is part of the interface. Codes 0 and 1 give
// the same plain whole number; code 6 has two decimals, grouping and "$".
constexpr std::array<FixedFormat, 7> kFixedFormats = {{{0, false, ""},
                                                       {0, false, ""},
                                                       {2, false, ""},
                                                       {2, false, "$"},
                                                       {0, true, ""},
                                                       {2, true, ""},
                                                       {2, true, "$"}}};

std::string NumberItem(const DecimalDigits& number, const NumberField& field, const NumberSymbols& symbols) {
    // Added as int, so the sum itself cannot wrap: a width of 32767 with a fill of 1 gives 32768
    // and throws Overflow.
    const int total = field.width + field.fill;
    if (!std::in_range<int16_t>(total)) throw Error(ErrorCode::Overflow);
    // A hidden zero still takes up its room, so what follows stays in its column: width 8 and fill
    // 2 give 10 blanks.
    if (number.IsZero() && !field.printZero) return Blanks(total);

    std::string item = FitNumber(field.width, [&](NumberForm form) {
        return FormatNumber(number, field.decimals, field.grouped && form.grouped, symbols);
    });
    if (field.fill != 0) item += Blanks(field.fill);
    return item;
}

}  // namespace

void PrnNum(Document& document, const Variant& value, const NumberField& field) {
    if (document.m_bCancelar) return;
    document.Tabs(field.position);

    // Declared outside the step because the sign is needed after it, to choose the colour.
    DecimalDigits number;
    std::string item;
    const bool formatted = Routine{kPaginor, "PrnNum"}.Step(10, [&] {
        number = ToDigits(value, document.symbols);
        item = NumberItem(number, field, document.symbols);
    });
    if (!formatted) return;
    number.IsNegative() ? document.PrnInRed(item) : document.Prn(item);
}

void PrnNum2Str(Document& document, const Variant& value, int16_t width, int16_t format, int16_t position) {
    if (document.m_bCancelar) return;
    document.Tabs(position);

    // A code below 0 or above 6 is not an error; it falls back to entry 0.
    const bool known = format >= 0 && format < std::ssize(kFixedFormats);
    const FixedFormat& fixed = kFixedFormats[known ? static_cast<size_t>(format) : 0];
    std::string item;
    const bool formatted = Routine{kPaginor, "PrnNum2Str"}.Step(10, [&] {
        const DecimalDigits number = ToDigits(value, document.symbols);
        item = FitNumber(width, [&](NumberForm form) {
            return (form.currency ? fixed.prefix : "") +
                   FormatNumber(number, fixed.decimals, fixed.grouped && form.grouped, document.symbols);
        });
    });
    if (formatted) document.Prn(item);
}

void PrnDate(Document& document, Variant& value, int16_t format) {
    if (document.m_bCancelar) return;
    double date = 0;
    const bool read = Routine{kPaginor, "PrnDate"}.Step(10, [&] {
        // Done before the conversion, so the caller's variable stays 0 even if a later line of
        // this step throws.
        if (IsNull(value)) value = int16_t{0};
        date = ToDate(value, document.symbols);
        RequireDate(date);
    });
    if (read) document.Prn(Date2Str(date, format));
}

}  // namespace velmora
