// The members that configure a report.
#include "document/report_settings.h"

#include <algorithm>

#include "common/auxilor.h"
#include "common/code_page.h"
#include "common/dates.h"
#include "common/error.h"
#include "common/text.h"
#include "document/alignment.h"
#include "document/document.h"
#include "document/geometry.h"

namespace velmora {
namespace {

constexpr size_t kLongestReportName = 93;
// Positions that are not line numbers: 0 asks for the line after the last one, -1 for the last one
// itself. They are resolved before LineIndex, which rejects both.
constexpr int kNextLine = 0;
constexpr int kLastLine = -1;

// Turns a line number from 1 into an array index from 0. With 20 lines, 1 gives 0 and 20 gives 19,
// while 0 and 21 throw Subscript.
size_t LineIndex(int position, size_t lines) {
    if (position < 1 || position > static_cast<int>(lines)) throw Error(ErrorCode::Subscript);
    return static_cast<size_t>(position - 1);
}

}  // namespace

std::string StandingSettings::LeyendaCopias() const {
    return m_sLeyendaOriginal + "|" + m_sLeyendaCopia;
}

void StandingSettings::SetLeyendaCopias(std::string_view legends) {
    Routine{kPaginor, "Let LeyendaCopias"}.Step(10, [&] {
        const size_t bar = legends.find('|');
        // Checked before either legend is assigned, so a text without a bar leaves both as they
        // were. Only the first bar divides: "A|B|C" gives "A" and "B|C".
        if (bar == std::string_view::npos) throw Error(ErrorCode::InvalidArgument);
        m_sLeyendaOriginal = LineBreaksToBlanks(legends.substr(0, bar));
        m_sLeyendaCopia = LineBreaksToBlanks(legends.substr(bar + 1));
        // The copy's legend takes the first one's place character for character, so it needs that much room.
        m_sLeyendaOriginal.resize(std::max(m_sLeyendaOriginal.size(), m_sLeyendaCopia.size()), ' ');
    });
}

// A row count set by the host replaces the one from BodyLines, and the footer is taken off last,
// so it comes out of either: 60 rows with 3 footer lines leave 57. A manual report keeps the 60.
void Document::CalculaLineasByPage() {
    if (const auto lines = BodyLines(settings)) m_lLineasPagina = *lines;
    if (settings.m_iRenglones > 0) m_lLineasPagina = settings.m_iRenglones;
    if (!settings.m_bManual) m_lLineasPagina -= settings.m_byPiePagina;
}

void Document::ConfigurarPagina(int32_t pitch, int32_t linesPerInch, int32_t paper, int32_t orientation,
                                int16_t bodyLines) {
    if (pitch != kUnchanged) {
        settings.m_lTamanoLetra = pitch;
        CalcularFontSize(pitch);
    }
    if (linesPerInch != kUnchanged) {
        // Any other spacing would put every line of a page on one baseline.
        if (IsLineSpacing(linesPerInch)) {
            settings.m_lLineasxPulgada = linesPerInch;
            CalculaLineasByPage();
        } else {
            MsgBox(L"NO DE LPI EQUIVOCADO.", BoxStyle::Exclamation);
        }
    }
    // Set before the orientation, which reads it: landscape turns any paper but vbPapelOficio into
    // vbPapelCarta, even one given in the same call.
    if (paper != kUnchanged) settings.m_lTipoPapel = paper;
    if (orientation != kUnchanged) {
        settings.m_lOrientacion = orientation;
        if (orientation == vbPapelHorizontal && settings.m_lTipoPapel != vbPapelOficio) {
            settings.m_lTipoPapel = vbPapelCarta;
        }
        CalculaLineasByPage();
    }
    // Zero is a real value here: it drops the host's row count in favour of the one from
    // BodyLines.
    if (bodyLines != kUnchanged) {
        settings.m_iRenglones = bodyLines;
        CalculaLineasByPage();
    }
}

void Document::Encabezado(std::string text, int32_t alignment, int16_t position, int32_t pitch) {
    Routine{kPaginor, "Encabezado"}.Step(10, [&] {
        // With 2 header lines, position 0 gives count 3 and index 2, -1 gives count 2 and index 1,
        // and 5 gives index 4 with the count still 2. Asking for the last line when there is none
        // throws Subscript.
        const int count = settings.m_byEncabezados + (position == kNextLine ? 1 : 0);
        const size_t line =
            LineIndex(position == kNextLine || position == kLastLine ? count : position, kMaxHeaderLines);
        if (standing.m_bFechaHora && !settings.m_bEncabezadoRFC)
            settings.m_sEncabezadoRFC = ToAnsi(NowText());

        // The line is aligned for this pitch and keeps it, so a later change of m_lTamanoLetra
        // does not reach it.
        const int32_t linePitch = pitch != 0 ? pitch : settings.m_lTamanoLetra;
        text = LineBreaksToBlanks(text);
        standing.m_asEncabezados[line] = Texto_Alinear(text, alignment, linePitch);
        standing.m_alEncabezadoLetra[line] = linePitch;
        settings.m_byEncabezados = static_cast<uint8_t>(count);
        CalculaLineasByPage();
    });
}

// Only the count drops; the texts and pitches stay in the standing arrays until they are
// overwritten.
void Document::Encabezado_Borrar() {
    settings.m_byEncabezados = 0;
    CalculaLineasByPage();
}

void Document::Encabezado_RFC(std::string_view description) {
    Routine{kPaginor, "Encabezado_RFC"}.Step(10, [&] {
        settings.m_sEncabezadoRFC = standing.m_bFechaHora ? ToAnsi(NowText()) + " " : "";
        settings.m_sEncabezadoRFC += Trim(LineBreaksToBlanks(description));
        // With m_bFechaHora the stamp alone makes the text non-empty, so even an empty description
        // sets the flag; without it, an empty one clears the flag.
        settings.m_bEncabezadoRFC = !settings.m_sEncabezadoRFC.empty();
    });
}

void Document::PiePagina(std::string_view text, uint8_t number) {
    Routine{kPaginor, "PiePagina"}.Step(10, [&] {
        const size_t line =
            LineIndex(number == kNextLine ? settings.m_byPiePagina + 1 : number, kMaxFooterLines);
        standing.m_asPiePagina[line] = LineBreaksToBlanks(text);
        // Rewriting an earlier line does not shorten the footer, and a number past its end
        // lengthens it: with 2 lines, number 5 makes 5.
        settings.m_byPiePagina = std::max(settings.m_byPiePagina, static_cast<uint8_t>(line + 1));
        CalculaLineasByPage();
    });
}

void Document::Reporte_Nombre(std::string_view name) {
    // The view points into a temporary that lives until this statement ends, so the copy has to
    // happen within it. The cut precedes the trim, so leading blanks count towards the limit.
    settings.m_sReporteNombre =
        Trim(std::string_view(LineBreaksToBlanks(name)).substr(0, kLongestReportName));
    settings.m_bReporteNombre = true;
}

void Document::Reporte_Rango(std::string_view range, int32_t pitch) {
    settings.m_sReporteRango = LineBreaksToBlanks(range);
    settings.m_lReporteRangoLetra = pitch;
    settings.m_bReporteRango = true;
}

}  // namespace velmora
