// The tables that turn pitch, line spacing and paper into numbers.
#pragma once

#include <cstdint>
#include <optional>

#include "document/report_settings.h"

namespace velmora {

// Body lines of the paper, before footers. Nothing for a line spacing that the tables do not have.
std::optional<int32_t> BodyLines(const ReportSettings& settings);

// 0 for a line spacing other than 6, 8 and 10.
int32_t CalculaTwipsByLine(int32_t linesPerInch);

// Whether the tables have that line spacing: 6, 8 or 10 lines per inch.
bool IsLineSpacing(int32_t linesPerInch);
// The line spacing of a value that a setting or a saved report holds: 6, 8 or 10, and 8 for anything else,
// so that no stored value, however large, keeps a report from starting.
int32_t StoredLinesPerInch(double value);

// Automatic paper in portrait: nine inches, or as wide as the longest line needs at 17 cpi.
int32_t AutomaticPaperTwips(int32_t longestLine);

// Points on a Windows printer; `wide` for a report that is turned to landscape to fit. A pitch that has no
// size gets a message and 6 points.
double CalcularFontSize(int32_t pitch, bool wide = false);

// Points, or 0 for a pitch that has no size.
double CalcularWordFontSize(int32_t pitch);
double CalcularPDFFontSize(int32_t pitch);

}  // namespace velmora
