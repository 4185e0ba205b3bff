// Values laid out by a picture of the output. Each reports its own errors and then places nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/variant.h"
#include "document/document.h"

namespace velmora {

// A whole line: "\   \" is a text field, "#,###.##" a number, "!" a first character and "|" a column mark.
// A last value ";" leaves the line open.
void PrintUSING(Document& document, std::string_view format, const VariantArray& values);

// One value with one picture.
void Using(Document& document, std::string_view picture, const Variant& value, int16_t position = 0);

}  // namespace velmora
