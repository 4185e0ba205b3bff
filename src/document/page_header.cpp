#include "document/page_header.h"

#include <algorithm>
#include <limits>

#include "common/numbers.h"
#include "common/text.h"
#include "document/page_text.h"

namespace velmora {
namespace {

constexpr int kSheetDigits = 4;

}  // namespace

FirstLine ReadFirstLine(std::string_view page) {
    FirstLine line;
    PageScanner scanner(page);
    for (Token token; scanner.Next(token) && token.kind != Token::Kind::LineEnd;) {
        if (token.kind == Token::Kind::Text) line.text += token.text;
    }
    line.bodyStart = scanner.Position();

    const size_t mark = line.text.find(Marca_Hoja);
    if (mark == std::string::npos) return line;
    // An absurd sheet number must not cost the page.
    using Limits = std::numeric_limits<int32_t>;
    const double sheet = Val(std::string_view(line.text).substr(mark + 1));
    line.sheet = ToLong(std::clamp<double>(sheet, Limits::min(), Limits::max()));
    line.hasMark = true;
    line.text.resize(mark);
    return line;
}

namespace {

// Both numbers take one width, so that every sheet of a report has its block in the same columns.
int SheetDigits(int32_t sheet, int32_t pageCount) {
    const auto digits = [](int32_t number) { return static_cast<int>(std::to_string(number).size()); };
    return std::max({kSheetDigits, digits(sheet), digits(pageCount)});
}

}  // namespace

int SheetTextColumns(int32_t sheet, int32_t pageCount) {
    return kSheetColumn - 2 * (SheetDigits(sheet, pageCount) - kSheetDigits);
}

std::string SheetLine(std::string_view text, int32_t sheet, int32_t pageCount) {
    const int digits = SheetDigits(sheet, pageCount);
    return FitLeft(text, SheetTextColumns(sheet, pageCount)) + "HOJA " +
           FitRight(std::to_string(sheet), digits) + "/" + FitLeft(std::to_string(pageCount), digits);
}

}  // namespace velmora
