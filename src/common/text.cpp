/*
 * Trims, splits, replaces and pads text. Trimming and splitting are templates over the view type,
 * for which the exported overloads only fix the type. Their results are views into the caller's
 * text, which must outlive them, while replacing, joining and padding build new strings.
 */
#include "common/text.h"

#include <algorithm>

#include "common/error.h"

namespace velmora {
namespace {

template <typename View>
View WithoutTrailingBlanks(View text) {
    // For an empty or all-blank text the search gives npos, and npos + 1 wraps to 0, which leaves
    // an empty view.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

template <typename View>
View WithoutOuterBlanks(View text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return WithoutTrailingBlanks(text);
}

// The separator must not be empty, since it would be found at 0 again and again. "a,,b" split at
// "," gives "a", "" and "b".
template <typename View>
std::vector<View> Parts(View text, View separator) {
    std::vector<View> parts;
    for (size_t end; (end = text.find(separator)) != View::npos;) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.push_back(text);
    return parts;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    return WithoutOuterBlanks(text);
}

std::wstring_view Trim(std::wstring_view text) {
    return WithoutOuterBlanks(text);
}

std::string_view TrimRight(std::string_view text) {
    return WithoutTrailingBlanks(text);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    return Parts(text, separator);
}

std::vector<std::wstring_view> Split(std::wstring_view text, std::wstring_view separator) {
    return Parts(text, separator);
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t end; (end = text.find_first_of("\r\n")) != std::string_view::npos;) {
        lines.push_back(text.substr(0, end));
        // CR LF is skipped as a pair; taking the CR alone would leave the LF to make an extra
        // empty line.
        text.remove_prefix(end + (text.substr(end).starts_with(kCrLf) ? kCrLf.size() : 1));
    }
    lines.push_back(text);
    return lines;
}

std::string LineBreaksToBlanks(std::string_view text) {
    const std::vector<std::string_view> parts = SplitLines(text);
    // SplitLines gives at least one line, even for an empty text, so front() is there.
    std::string line(parts.front());
    for (size_t i = 1; i < parts.size(); ++i) line.append(" ").append(parts[i]);
    return line;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match and does not look at what was put in: "aaa" with "aa"
    // replaced by "b" gives "ba".
    for (size_t found; (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string FitLeft(std::string_view text, int width) {
    std::string field = Blanks(width);
    // copy stops at the shorter of the two, so a long text is cut and a short one leaves the
    // blanks behind it.
    text.copy(field.data(), field.size());
    return field;
}

std::string FitRight(std::string_view text, int width) {
    std::string field = Blanks(width);
    const size_t kept = std::min(text.size(), field.size());
    // With width 3, "12345" keeps its last 3 characters, "345", and "7" goes to offset 2 behind
    // two blanks.
    text.copy(field.data() + field.size() - kept, kept, text.size() - kept);
    return field;
}

std::string Blanks(int count) {
    // Checked before the cast, which would turn a negative count into a huge size.
    if (count < 0) throw Error(ErrorCode::InvalidArgument);
    return std::string(static_cast<size_t>(count), ' ');
}

}  // namespace velmora
