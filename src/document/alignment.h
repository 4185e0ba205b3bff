// Placing a text inside a field or a line. Each reports its own errors and then gives an empty text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The text in a field of exactly that width; a width of 0 becomes the text's length.
std::string CenterLine(std::string_view text, int32_t alignment, int16_t& width);

// The text on a line of that pitch, without trailing blanks. Centring also trims the caller's text.
std::string Texto_Alinear(std::string& text, int32_t alignment, int32_t pitch, bool reportName = false);

}  // namespace velmora
