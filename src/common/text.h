// Small operations on text. A blank is the space character and nothing else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr std::string_view kCrLf = "\r\n";

std::string_view Trim(std::string_view text);
std::wstring_view Trim(std::wstring_view text);
std::string_view TrimRight(std::string_view text);

// Always one part more than there are separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::vector<std::wstring_view> Split(std::wstring_view text, std::wstring_view separator);
// A line ends at CR LF, at a lone CR and at a lone LF.
bool HasLineBreak(std::string_view text);
// Always one line more than there are line breaks.
std::vector<std::string_view> SplitLines(std::string_view text);
// For a text that must stay on one line: each line break, CR LF as much as a lone CR or LF, becomes a blank.
std::string LineBreaksToBlanks(std::string_view text);

// One pass from the left.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Exactly `width` characters: the text's first ones, then blanks. A negative width is an invalid argument.
std::string FitLeft(std::string_view text, int width);
// Exactly `width` characters: blanks, then the text's last ones.
std::string FitRight(std::string_view text, int width);
std::string Blanks(int count);

}  // namespace velmora
