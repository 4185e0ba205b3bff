// Numbers, amounts and dates as items of the page. Each reports its own errors and then places nothing.
#pragma once

#include <cstdint>

#include "common/variant.h"
#include "document/document.h"

namespace velmora {

struct NumberField {
    int16_t width = 0;
    int16_t decimals = 0;
    bool grouped = false;
    bool printZero = false;
    int16_t position = 0;
    int16_t fill = 0;  // Blanks after the field.
};

// A negative amount is red. A number too wide for its field drops its grouping, and one still too wide fills
// the field with "#".
void PrnNum(Document& document, const Variant& value, const NumberField& field);
void PrnNum2Str(Document& document, const Variant& value, int16_t width, int16_t format,
                int16_t position = 0);
// Null becomes the number 0 in the caller's variable.
void PrnDate(Document& document, Variant& value, int16_t format);

}  // namespace velmora
