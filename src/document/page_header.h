// What every renderer needs to know of a page's header: its first line, the sheet number and the pitches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "document/report_settings.h"

namespace velmora {

// "HOJA" starts after this many characters, while the sheet number and the page count have four digits at
// most.
inline constexpr int kSheetColumn = 118;

struct FirstLine {
    std::string text;  // Without codes, and cut before the sheet mark.
    bool hasMark = false;
    int32_t sheet = 0;     // The number after the mark.
    size_t bodyStart = 0;  // Where the page's second line starts.
};

FirstLine ReadFirstLine(std::string_view page);

// How many characters of the first line's text stand before "HOJA": each digit beyond four of the sheet
// number or the page count moves the block one column to the left, so that it always ends where the text
// printer's line ends.
int SheetTextColumns(int32_t sheet, int32_t pageCount);

// The text, padded or cut to its columns, then "HOJA    7/12  ", or "HOJA     7/10097" on a longer report.
std::string SheetLine(std::string_view text, int32_t sheet, int32_t pageCount);

// The first text runs of a page take the header lines' pitches, after one run for the range line if there is
// one.
class HeaderPitchCounter {
public:
    HeaderPitchCounter(const ReportSettings& settings, const StandingSettings& standing)
        : m_settings(settings), m_standing(standing), m_counter(settings.m_bReporteRango ? 0 : 1) {}

    // Call once for each text run: the pitch that the run takes, or 0 to stay as it is.
    int32_t NextRun() {
        if (m_counter > m_settings.m_byEncabezados) return 0;
        const size_t line = m_counter++;
        return line == 0 ? 0 : m_standing.m_alEncabezadoLetra[line - 1];
    }

private:
    const ReportSettings& m_settings;
    const StandingSettings& m_standing;
    size_t m_counter;
};

}  // namespace velmora
