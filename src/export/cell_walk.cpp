#include "export/cell_walk.h"

#include <algorithm>
#include <string>

#include "common/text.h"
#include "document/page_header.h"
#include "document/page_text.h"

namespace velmora {
namespace {

// One row while its cells are collected.
class Row {
public:
    Row(CellSink& sink, bool titles) : m_sink(sink) { sink.BeginRow(titles); }

    void Append(std::string_view text) { m_cell += text; }

    void EndCell() {
        m_sink.Cell(m_cell);
        m_cell.clear();
    }

    void End() {
        if (!Trim(m_cell).empty()) EndCell();
        m_sink.EndRow();
    }

private:
    CellSink& m_sink;
    std::string m_cell;
};

// A gap ends a title only after a word of several characters, so that "$     1,234" and spaced-out letters
// stay together.
class TitleCutter {
public:
    TitleCutter(Row& row, int gap) : m_row(row), m_gap(gap) {}

    void Take(std::string_view run) {
        bool afterBar = false;
        for (const char c : run) {
            if (afterBar && c == ' ') continue;
            afterBar = c == '|';
            if (c == '|' || c == '!') {
                EndCell();
                continue;
            }
            c == ' ' ? CountBlank() : CountVisible();
            m_row.Append({&c, 1});
        }
    }

private:
    void CountBlank() {
        if (m_begun && ++m_blanks == 1 && m_letters == 1) m_letters = 0;
    }

    void CountVisible() {
        if (m_blanks >= m_gap) {
            if (m_letters > 1) EndCell();
            m_letters = 0;
        }
        m_blanks = 0;
        ++m_letters;
        m_begun = true;
    }

    void EndCell() {
        m_row.EndCell();
        m_blanks = m_letters = 0;
        m_begun = false;
    }

    Row& m_row;
    const int m_gap;
    int m_blanks = 0;   // In the gap being read.
    int m_letters = 0;  // Since the last gap, not counting single ones at its start.
    bool m_begun = false;
};

void WalkTitleLine(std::string_view line, int gap, CellSink& sink) {
    Row row(sink, true);
    TitleCutter cutter(row, gap);
    PageScanner scanner(line);
    for (Token token; scanner.Next(token);) {
        if (token.kind == Token::Kind::Text) cutter.Take(token.text);
    }
    row.End();
}

void WalkReportLine(std::string_view line, CellSink& sink) {
    if (Trim(line).empty()) return;
    Row row(sink, false);
    PageScanner scanner(line);
    for (Token token; scanner.Next(token);) {
        const bool text = token.kind == Token::Kind::Text;
        if (text) row.Append(token.text);
        if (token.Is(Codigo::Separador_csv) || (text && scanner.AtEnd())) row.EndCell();
    }
    row.End();
}

// The lines at the top of a page that are its header, the page-number line among them.
size_t ConfiguredHeaderLines(const ReportSettings& settings, bool hasMark) {
    if (settings.m_bManual) return 0;
    switch (settings.m_lTipoEncabezado) {
        // The host may have chosen this kind after the page was written, so the page has to show it.
        case vbEncabezadoautomatico: return hasMark ? settings.AutomaticHeaderLines() : 0;
        case vbEncabezadoSemiAutomatico:
        case vbEncabezadoManual: return settings.m_byEncabezados;
        default: return 0;
    }
}

void WalkPage(const Document& report, int32_t page, int titleGap, CellSink& sink) {
    // Each line is scanned by itself, so that a stray caret cannot take the next ones with it.
    const auto lines = Split(report.Pages().Body(page), kCrLf);
    const bool hasMark = ReadFirstLine(lines.front()).hasMark;
    // The host may have lengthened the header since this page was written.
    size_t headerLines = ConfiguredHeaderLines(report.settings, hasMark);
    headerLines = std::min({headerLines, report.HeaderLinesOf(page).value_or(headerLines), lines.size() - 1});

    for (size_t i = hasMark ? 1 : 0; i < lines.size(); ++i) {
        if (i >= headerLines) {
            WalkReportLine(lines[i], sink);
        } else if (page == 1) {
            WalkTitleLine(lines[i], titleGap, sink);
        }
    }
}

}  // namespace

void WalkCells(Document& report, int titleGap, CellSink& sink) {
    for (report.Pagina_Pos = 1; report.Pagina_Pos <= report.LastPage(); ++report.Pagina_Pos) {
        WalkPage(report, report.Pagina_Pos, titleGap, sink);
    }
}

}  // namespace velmora
