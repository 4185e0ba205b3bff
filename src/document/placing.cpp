// Text items, codes and the header that opens each page.
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "common/auxilor.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"
#include "document/alignment.h"
#include "document/document.h"
#include "document/page_text.h"

namespace velmora {
namespace {

constexpr Routine kPrn{kPaginor, "Prn"};

std::string CodeText(int32_t code) {
    return FitLeft("^" + std::to_string(code), kCodeLength);
}

std::string CodeText(Codigo code) {
    return CodeText(static_cast<int32_t>(code));
}

std::string EmptyCells(int32_t count) {
    std::string separators;
    for (int32_t i = 0; i < count; ++i) separators += kSeparador_csv;
    return separators;
}

}  // namespace

void Document::Prn(std::string_view text, int16_t& width, int16_t position, int32_t alignment,
                   bool separator) {
    if (m_bCancelar) return;
    if (!HasLineBreak(text)) {
        PlaceFitted(text, width, position, alignment, separator);
        return;
    }

    // A line break in the item ends the line as a line feed does, and the item goes on at its own column.
    const std::vector<std::string_view> lines = SplitLines(text);
    const bool widthKnown = kPrn.Step(10, [&] {
        // The lines share one width: when none was given, that of the longest.
        if (alignment != vbNone && width == 0) {
            width =
                ToInteger(static_cast<double>(std::ranges::max(lines, {}, &std::string_view::size).size()));
        }
    });
    if (!widthKnown) return;
    ItemLine line;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            LF();
            if (m_bCancelar) return;
        }
        line.first = i == 0;
        if (!PlaceFitted(lines[i], width, i == 0 ? position : line.column, alignment, separator, &line))
            return;
    }
}

void Document::Prn(std::string_view text, bool separator) {
    int16_t width = 0;
    Prn(text, width, 0, vbNone, separator);
}

void Document::PrnLf(std::string_view text, int16_t& width, int16_t position, int32_t alignment) {
    Prn(text, width, position, alignment, false);
    LF();
}

void Document::PrnInRed(std::string_view text) {
    if (m_bCancelar) return;
    // The header goes first, or it would be red too.
    if (!kPrn.Step(20, [&] { StartPage(); }) || !m_buffer.AgregaSpooler(kRedOn)) return;
    Prn(text);
    m_buffer.AgregaSpooler(kRedOff);
}

bool Document::PlaceFitted(std::string_view item, int16_t& width, int32_t position, int32_t alignment,
                           bool separator, ItemLine* line) {
    std::string field;
    const bool formatted = kPrn.Step(10, [&] {
        if (alignment != vbNone) {
            item = field = CenterLine(item, alignment, width);
        } else if (width > 0) {
            item = field = FitLeft(item, width);
        }
    });
    return formatted && Place(item, position, separator, line);
}

bool Document::Place(std::string_view item, int32_t position, bool separator, ItemLine* line) {
    if (!kPrn.Step(20, [&] { StartPage(); })) return false;
    bool placed = false;
    kPrn.Step(30, [&] {
        const int32_t gap = std::max(position - m_lColumna, 0);
        const int64_t column = int64_t{m_lColumna} + gap + std::ssize(item);
        if (!std::in_range<int32_t>(column)) throw Error(ErrorCode::Overflow);

        // Separators take no column: every other reader of the page passes over them.
        if (line && !line->first && !m_buffer.AgregaSpooler(EmptyCells(line->cellsBefore))) return;

        if (gap > 0 && !m_buffer.AgregaSpooler(Blanks(gap))) return;
        // Where the text of the line shows it, as codes in the items before it take no column there.
        if (line && line->first) line->column = static_cast<int32_t>(ColumnsOfLastLine(m_buffer.Text())) + 1;
        if (!m_buffer.AgregaSpooler(item)) return;
        // Those that the line itself ends count too, as a line of PrintUSING ends its fields; the count of
        // each line is taken anew, as a second memo of the line ends its first line further on.
        if (line) line->cellsBefore = CellsOnLine();
        m_lColumna = static_cast<int32_t>(column);
        m_lMaxLinea = std::max(m_lMaxLinea, m_lColumna);
        placed = true;
        if (separator) m_buffer.AgregaSpooler(kSeparador_csv);
    });
    return placed;
}

// As the exports cut the line: each separator ends a cell.
int32_t Document::CellsOnLine() const {
    const std::string_view page = m_buffer.Text();
    const size_t lineEnd = page.rfind(kCrLf);
    PageScanner scanner(lineEnd == std::string_view::npos ? page : page.substr(lineEnd + kCrLf.size()));
    int32_t cells = 0;
    for (Token token; scanner.Next(token);) cells += token.Is(Codigo::Separador_csv) ? 1 : 0;
    return cells;
}

void Document::StartPage() {
    if (m_lLineaActual != 0) return;
    if (!m_buffer.IsOpen()) throw Error(ErrorCode::InvalidArgument);
    if (settings.m_bManual) return;

    // The automatic header always counts a line, so the page has started after it. The other two may count
    // none, and the page then waits for its first line end: their header lines and repeated pictures are
    // written once a page all the same.
    switch (settings.m_lTipoEncabezado) {
        case vbEncabezadoautomatico: return WriteAutomaticHeader();
        case vbEncabezadoSemiAutomatico:
            if (!std::exchange(m_bEncabezadoEscrito, true)) WriteHeaderLines();
            return;
        case vbEncabezadoManual:
            if (std::exchange(m_bEncabezadoEscrito, true)) return;
            WriteHeaderLines();
            m_lLineaActual += settings.m_byEncabezados;
            return;
        default: return;
    }
}

void Document::WriteAutomaticHeader() {
    // The first header line is written but not counted, so a page holds one line more than m_lLineasPagina
    // says.
    m_buffer.AgregaSpooler(settings.m_sEncabezadoRFC + Marca_Hoja +
                           std::to_string(settings.m_lReportePaginaNo));
    m_buffer.AgregaSpoolerLF();
    if (settings.m_bReporteRango) {
        ++m_lLineaActual;
        InsertaCodigoImpresionLetra(settings.m_lReporteRangoLetra);
        m_buffer.AgregaSpooler(
            Texto_Alinear(settings.m_sReporteRango, vbCenter, settings.m_lReporteRangoLetra));
        m_buffer.AgregaSpoolerLF();
    }
    m_buffer.AgregaSpoolerLF();
    ++m_lLineaActual;

    const bool withLogo = standing.logo.m_bLogotipoImprime && !settings.m_bCancelaLogotipo;
    for (size_t i = 0; i < settings.m_byEncabezados; ++i) {
        m_buffer.AgregaSpooler(standing.m_asEncabezados[i]);
        m_buffer.AgregaSpoolerLF();
        if (i == 0 && withLogo) m_buffer.AgregaSpooler(standing.logo.m_asLogotipoCodigo);
    }
    WriteRepeatedImages();
    m_lLineaActual += settings.m_byEncabezados;
    m_headerLines = settings.AutomaticHeaderLines();
    NextSheet();
}

// A sheet number that cannot grow stays where it is and says so once a report: the pages keep their text.
void Document::NextSheet() {
    kPrn.Step(20, [&] {
        if (settings.m_lReportePaginaNo < std::numeric_limits<int32_t>::max()) {
            ++settings.m_lReportePaginaNo;
        } else if (!std::exchange(m_sheetOverflowLogged, true)) {
            throw Error(ErrorCode::Overflow);
        }
    });
}

void Document::WriteHeaderLines() {
    m_headerLines = settings.m_byEncabezados;
    for (size_t i = 0; i < settings.m_byEncabezados; ++i) {
        InsertaCodigoImpresionLetra(standing.m_alEncabezadoLetra[i]);
        m_buffer.AgregaSpooler(standing.m_asEncabezados[i]);
        m_buffer.AgregaSpoolerLF();
    }
    WriteRepeatedImages();
}

void Document::WriteRepeatedImages() {
    // By index: a message box about one of them lets the host change the list.
    for (size_t i = 0; i < images.m_asImagenesRepetidas.size(); ++i) {
        m_buffer.AgregaSpooler(std::string(images.m_asImagenesRepetidas[i]));
    }
}

void Document::InsertaCodigoImpresionLetra(int32_t pitch) {
    switch (pitch) {
        case vbletra10cpi: m_buffer.AgregaSpooler(CodeText(Codigo::CPI10)); break;
        case vbletra12cpi: m_buffer.AgregaSpooler(CodeText(Codigo::CPI12)); break;
        case vbletra17cpi: m_buffer.AgregaSpooler(CodeText(Codigo::CPI17)); break;
        case vbLetra15Cpi:
        case vbLetra20Cpi:
            MsgBox(L"Tipo de letra no soportado todavia (" + std::to_wstring(pitch) + L"Cpi).",
                   BoxStyle::Exclamation);
            break;
        default: break;
    }
}

void Document::Espacios(const Variant& count) {
    std::string blanks;
    const auto make = [&] { blanks = Blanks(ToLong(ToDouble(count, symbols))); };
    if (Routine{kPaginor, "Espacios"}.Step(10, make)) Prn(blanks, false);
}

void Document::Tabs(int16_t position) {
    if (position <= m_lColumna) return;
    Espacios(position - m_lColumna);
    m_lColumna = position;
}

void Document::InsertaCodigo(int32_t code) {
    if (m_lLineaActual == 0) Prn("", false);
    m_buffer.AgregaSpooler(CodeText(code));
}

void Document::Font(std::string_view name, double size) {
    Routine{kPaginor, "Font"}.Step(10, [&] {
        if (!IsFontSize(size)) throw Error(ErrorCode::InvalidArgument);
        m_buffer.AgregaSpooler(CodeText(Codigo::FontName) + std::string(name) + "^" +
                               CodeText(Codigo::FontSize) + PointText(size) + "^");
    });
}

void Document::FontReset() {
    m_buffer.AgregaSpooler(CodeText(Codigo::FontReset));
}

}  // namespace velmora
