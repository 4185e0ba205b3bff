// Composing text before it becomes report text: a letter sent as a base letter and an accent, as phones and
// some systems send "José", becomes the one letter that the code page holds.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

std::wstring Composed(std::wstring_view text);

}  // namespace velmora
