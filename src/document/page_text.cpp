/*
 * Splits a page into text runs, line ends and caret codes, and measures columns from those pieces.
 * Next drives Read, which hands a caret over to ReadCode; they share one position, and each token
 * leaves it past the bytes taken. Tokens hold views, so the page's text must outlive them
 * unchanged.
 */
#include "document/page_text.h"

#include <algorithm>

#include "common/auxilor.h"
#include "common/code_page.h"
#include "common/numbers.h"
#include "common/text.h"

namespace velmora {
namespace {

constexpr std::string_view kPictureEnd = "^91";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

Codigo CodeNumber(std::string_view characters) {
    if (characters.size() == 2 && IsDigit(characters[0]) && IsDigit(characters[1])) {
        return static_cast<Codigo>((characters[0] - '0') * 10 + characters[1] - '0');
    }
    const double number = Val(characters);
    // Truncation turns 0.5 into 0, which differs from the number, so "^.5" is not mistaken for
    // code 0.
    const auto whole = static_cast<int32_t>(number);
    return whole == number ? static_cast<Codigo>(whole) : Codigo::Fractional;
}

}  // namespace

PageScanner PageScanner::BelowFirstLine(std::string_view page) {
    PageScanner scanner(page);
    scanner.m_inFirstLine = true;
    return scanner;
}

bool PageScanner::Next(Token& token) {
    while (!AtEnd()) {
        Read(token);
        if (!m_inFirstLine || token.IsFontCode()) return true;
        // The line end that clears the flag is swallowed too, because the test above still saw the
        // flag set.
        m_inFirstLine = token.kind != Token::Kind::LineEnd;
    }
    return false;
}

void PageScanner::Read(Token& token) {
    token = {};
    token.offset = m_position;
    if (m_page[m_position] == '^') return ReadCode(token);

    if (LineEndsAt(m_position)) {
        token.kind = Token::Kind::LineEnd;
        m_position += kCrLf.size();
        return;
    }

    // The first character is known to be neither a caret nor a line end, so the run is never
    // empty. A lone CR or LF is ordinary text.
    size_t end = m_position + 1;
    while (end < m_page.size() && m_page[end] != '^' && !LineEndsAt(end)) ++end;
    token.text = m_page.substr(m_position, end - m_position);
    m_position = end;
}

void PageScanner::ReadCode(Token& token) {
    token.kind = Token::Kind::Code;
    // At the end of the page substr gives fewer characters, or none after a last caret. The
    // position moves by what was taken, so it never passes the end.
    token.text = m_page.substr(m_position + 1, kCodeLength - 1);
    token.code = CodeNumber(token.text);
    m_position += 1 + token.text.size();

    const bool picture = token.code == Codigo::Picture;
    if (!picture && token.code != Codigo::FontName && token.code != Codigo::FontSize) return;

    // Once a search for a picture's end has failed, no later one can succeed.
    const std::string_view closing = picture ? kPictureEnd : "^";
    const size_t end = picture && m_noPictureEnd ? std::string_view::npos : m_page.find(closing, m_position);
    if (end == std::string_view::npos) {
        token.unclosed = true;
        // A failed search for a font's closing caret sets this too: "^91" itself holds a caret, so
        // none can follow.
        m_noPictureEnd = true;
        return;
    }
    token.value = m_page.substr(m_position, end - m_position);
    m_position = end + closing.size();
}

bool PageScanner::LineEndsAt(size_t position) const {
    return m_page[position] == '\r' && position + 1 < m_page.size() && m_page[position + 1] == '\n';
}

bool IsFontSize(double points) {
    return points > 0 && points <= kLargestFontPoints;
}

void ReportUnknownCode(const Token& token) {
    MsgBox(L"NO SE HA IMPLEMENTEADO ESE CÓDIGO " + ToWide(token.text) + L".", BoxStyle::Exclamation);
}

size_t ColumnsOfLastLine(std::string_view text) {
    // "AB", CR LF, "^11CDE" gives 3. A text that ends in CR LF gives 0.
    const size_t lineEnd = text.rfind(kCrLf);
    PageScanner scanner(lineEnd == std::string_view::npos ? text : text.substr(lineEnd + kCrLf.size()));
    size_t columns = 0;
    for (Token token; scanner.Next(token);)
        columns += token.kind == Token::Kind::Text ? token.text.size() : 0;
    return columns;
}

std::string_view DrawnText(std::string_view run, std::string& scratch) {
    const auto drawnBlank = [](char c) { return c == '!' || c == '|'; };
    if (std::ranges::none_of(run, drawnBlank)) return run;
    scratch = run;
    std::ranges::replace_if(scratch, drawnBlank, ' ');
    return scratch;
}

}  // namespace velmora
