// Binary data as printable text, five characters for four bytes.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// One line, which ends with the marker "~>".
std::string ToASCII85(std::string_view bytes);

}  // namespace velmora
