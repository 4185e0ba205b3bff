// The text of a page (Texto_Pagina): lines ending in CR LF, with in-line codes that start with "^".
// This is the one scanner through which every renderer, export and search reads it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Codigo_Pagina. A page may hold any other number too.
enum class Codigo : int32_t {
    Fractional = -100,  // "^.5" and the like, which no renderer knows.
    CPI10 = 0,
    CPI12 = 1,
    CPI17 = 2,
    LPI6 = 3,
    LPI8 = 4,
    LPI10 = 5,
    DobleAncho = 6,
    DobleAncho_Cancela = 7,
    Underline = 8,
    UnderLine_Cancela = 9,
    FormFeed = 10,
    Bold = 11,
    Bold_Cancela = 12,
    Reserved40 = 40,
    Reserved41 = 41,
    FontName = 50,
    FontSize = 51,
    FontReset = 52,
    RedOn = 80,
    RedOff = 81,
    Picture = 90,
    PictureEnd = 91,
    Separador_csv = 95,
    HitOn = 98,
    HitOff = 99,
};

inline constexpr char Marca_Hoja = '\xA4';  // "¤"
inline constexpr size_t kCodeLength = 3;

inline constexpr std::string_view kRedOn = "^80";
inline constexpr std::string_view kRedOff = "^81";
inline constexpr std::string_view kSeparador_csv = "^95";

// A piece of a page. The views point into the page.
struct Token {
    enum class Kind { Text, LineEnd, Code };

    Kind kind = Kind::Text;
    size_t offset = 0;
    // Text: the run, never empty. Code: the two characters after the caret, fewer at the end of the page.
    std::string_view text;
    Codigo code = Codigo::CPI10;
    // The font's name or size, or the picture's fields.
    std::string_view value;
    // A code that should have a value has no end: only its own three characters were taken.
    bool unclosed = false;

    bool Is(Codigo wanted) const { return kind == Kind::Code && code == wanted; }
    bool IsFontCode() const { return Is(Codigo::FontName) || Is(Codigo::FontSize) || Is(Codigo::FontReset); }
};

// Always moves forward, in time proportional to the page's length, whatever bytes it holds.
class PageScanner {
public:
    explicit PageScanner(std::string_view page) : m_page(page) {}

    // For a page whose first line the renderer draws as a header: of that line only the font codes are given,
    // so that they take effect where the page's text begins.
    static PageScanner BelowFirstLine(std::string_view page);

    // False at the end of the page.
    bool Next(Token& token);

    bool AtEnd() const { return m_position >= m_page.size(); }
    // Just after the last token.
    size_t Position() const { return m_position; }

private:
    void Read(Token& token);
    void ReadCode(Token& token);
    bool LineEndsAt(size_t position) const;

    std::string_view m_page;
    size_t m_position = 0;
    bool m_inFirstLine = false;
    bool m_noPictureEnd = false;
};

// The largest font that Windows can make: 32,767 twips.
inline constexpr double kLargestFontPoints = 1638;

// Whether a font can be drawn at that size. A code 51 of any other size leaves the text at the report's own.
bool IsFontSize(double points);

// Tells the user of a code that the renderer does not know.
void ReportUnknownCode(const Token& token);

// The columns that the text after the last line end takes: codes take none.
size_t ColumnsOfLastLine(std::string_view text);

// A run as it is drawn: "!" and "|" are blanks. The result points into the run or into the scratch text.
std::string_view DrawnText(std::string_view run, std::string& scratch);

}  // namespace velmora
