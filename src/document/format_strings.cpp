#include "document/format_strings.h"

#include <algorithm>
#include <utility>

#include "common/error.h"
#include "common/text.h"
#include "document/number_format.h"
#include "document/page_text.h"

namespace velmora {
namespace {

constexpr size_t npos = std::string_view::npos;
constexpr size_t kLongestPicture = 255;

bool LeavesLineOpen(const VariantArray& values) {
    const auto* last = std::get_if<std::string>(&values.elements.back());
    return last && *last == ";";
}

// Null is no error in a text field: it is blank. Each line of a memo is fitted on its own, so that none of
// its lines is lost, and each later one opens with blanks for the columns of `rowSoFar`, so that it stands in
// the field's column. Those are counted only for a memo, as every row of a report passes here.
std::string TextField(const Variant& value, size_t width, const NumberSymbols& symbols,
                      std::string_view rowSoFar = {}) {
    const std::string text = IsNull(value) ? "" : ToText(value, symbols);
    if (!HasLineBreak(text)) return FitLeft(text, static_cast<int>(width));
    const size_t indent = ColumnsOfLastLine(rowSoFar);
    std::string field;
    bool first = true;
    for (const std::string_view line : SplitLines(text)) {
        if (!std::exchange(first, false)) field.append(kCrLf).append(Blanks(static_cast<int>(indent)));
        field += FitLeft(line, static_cast<int>(width));
    }
    return field;
}

// The one character of "!" comes from a memo's first line, and that of a Using picture "!" from its last: a
// line break is no character of a line, and would end the row there.
std::string FirstCharacter(const std::string& text) {
    return std::string(SplitLines(text).front().substr(0, 1));
}

std::string LastCharacter(const std::string& text) {
    const std::string_view line = SplitLines(text).back();
    return std::string(line.empty() ? line : line.substr(line.size() - 1));
}

// The number with as many decimals as the field has characters after its point, but for the commas that end
// it: they divide by 1,000 and stand for no digit.
std::string NumericText(const DecimalDigits& number, std::string_view field, const NumberSymbols& symbols,
                        NumberForm form) {
    std::string text = FormatPattern(number, field, symbols, form);
    const size_t point = field.find('.');
    if (point == npos) return text;

    const size_t wanted = field.find_last_not_of(',') - point;
    const size_t present = text.size() - text.find(symbols.decimal) - symbols.decimal.size();
    if (wanted > present) text.append(wanted - present, '0');
    return text.starts_with(symbols.decimal) ? "0" + text : text;
}

class LineBuilder {
public:
    LineBuilder(const VariantArray& values, const NumberSymbols& symbols) : m_symbols(symbols) {
        if (values.lowerBound != 0 || values.elements.empty()) throw Error(ErrorCode::Subscript);
        m_next = values.elements.data();
        m_end = m_next + values.elements.size() - (LeavesLineOpen(values) ? 1 : 0);
    }

    std::string Build(std::string_view format) && {
        while (!format.empty()) format.remove_prefix(AddElement(format));
        return std::move(m_line);
    }

private:
    // Gives the length of the element that the format starts with.
    size_t AddElement(std::string_view format) {
        switch (format.front()) {
            case '\\': {
                const size_t closing = format.find('\\', 1);
                if (closing == npos) return format.size();
                // From the row's start, where a memo before it has left the row: codes take no column.
                AddField(TextField(NextValue(), closing + 1, m_symbols, m_line));
                return closing + 1;
            }
            case '#': {
                const std::string_view field = format.substr(0, format.find_first_not_of("#09,."));
                AddNumber(field);
                return field.size();
            }
            case '!': AddField(FirstCharacter(ToText(NextValue(), m_symbols))); return 1;
            case '|': m_line.append(" ").append(kSeparador_csv); return 1;
            default:
                m_line += format.front();
                m_separatorPending |= format.front() != ' ';
                return 1;
        }
    }

    void AddNumber(std::string_view field) {
        const Variant& value = NextValue();
        const std::string asText = ToText(value, m_symbols);
        const DecimalDigits number = Trim(asText).empty() ? DecimalDigits() : ToDigits(value, m_symbols);
        const std::string text = FitNumber(static_cast<int>(field.size()), [&](NumberForm form) {
            return NumericText(number, field, m_symbols, form);
        });
        AddField(asText.starts_with('-') ? std::string(kRedOn).append(text).append(kRedOff) : text);
    }

    void AddField(std::string_view text) {
        if (std::exchange(m_separatorPending, false)) m_line += kSeparador_csv;
        m_line.append(text).append(kSeparador_csv);
    }

    const Variant& NextValue() { return m_next == m_end ? m_missing : *m_next++; }

    const NumberSymbols& m_symbols;
    const Variant m_missing;
    const Variant* m_next;
    const Variant* m_end;
    std::string m_line;
    bool m_separatorPending = false;
};

std::string UsingText(std::string_view picture, const Variant& value, const NumberSymbols& symbols) {
    const size_t width = picture.size();
    if (width > kLongestPicture) throw Error(ErrorCode::Overflow);
    if (picture == "!") return LastCharacter(ToText(value, symbols));
    if (picture.find('#') == npos) return TextField(value, width, symbols);

    std::string pattern = ReplaceAll(picture, "$$,", "$");
    if (const size_t cents = pattern.find("#.##"); cents != npos) pattern.replace(cents, 4, "0.00");
    const DecimalDigits number = ToDigits(value, symbols);
    return FitNumber(static_cast<int>(width),
                     [&](NumberForm form) { return FormatPattern(number, pattern, symbols, form); });
}

}  // namespace

void PrintUSING(Document& document, std::string_view format, const VariantArray& values) {
    std::string line;
    const auto build = [&] { line = LineBuilder(values, document.symbols).Build(format); };
    if (!Routine{kPaginor, "PrintUSING"}.Step(10, build)) return;
    document.Prn(line, false);
    if (!LeavesLineOpen(values)) document.LF();
}

void Using(Document& document, std::string_view picture, const Variant& value, int16_t position) {
    if (document.m_bCancelar) return;
    std::string item;
    const bool formatted =
        Routine{kPaginor, "Using"}.Step(10, [&] { item = UsingText(picture, value, document.symbols); });
    if (!formatted) return;
    // Placed at its column rather than after blanks of its own, so that a memo's later lines stand there too.
    int16_t width = 0;
    document.Prn(item, width, position, vbNone, true);
}

}  // namespace velmora
