// Between Unicode and Windows-1252, the code page of all report text, whatever the machine's own is.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A character that the code page lacks becomes one "?", also when UTF-16 takes two units for it; a kind of
// blank that it lacks becomes a blank. Text is taken as it comes: a letter and an accent that follows it stay
// two characters.
std::string ToAnsi(std::wstring_view text);
std::wstring ToWide(std::string_view ansi);
std::string ToUtf8(std::wstring_view text);

// Case by the letters of the code page.
char LowerAnsi(char c);
char UpperAnsi(char c);
std::string LowerAnsi(std::string_view text);
std::string UpperAnsi(std::string_view text);
bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b);

}  // namespace velmora
