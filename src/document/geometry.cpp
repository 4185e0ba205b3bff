/*
 * Looks up line spacings and pitches in two small tables and derives body lines, twips and point
 * sizes from them. An unknown spacing comes back as a null pointer and an unknown pitch as a row
 * of zeros, and each public function turns that into its own fallback.
 */
#include "document/geometry.h"

#include <algorithm>
#include <array>

#include "common/auxilor.h"
#include "common/numbers.h"

namespace velmora {
namespace {

struct Spacing {
    int32_t linesPerInch, portrait, legal, landscape;
};

constexpr std::array<Spacing, 3> kSpacings = {{{6, 56, 72, 45}, {8, 78, 98, 60}, {10, 100, 120, 77}}};

struct PitchSizes {
    int32_t pitch;
    double printer, widePrinter, word;
};

// Pitch 15 has a Word size but no printer size, so CalcularFontSize treats it like an unknown
// pitch.
constexpr std::array<PitchSizes, 5> kPitches = {
    {{10, 11.25, 9, 11}, {12, 8.25, 7, 9}, {15, 0, 0, 8}, {17, 7.2, 6, 7}, {20, 6, 5, 6}}};

constexpr double kFallbackPoints = 6;

const Spacing* FindSpacing(int32_t linesPerInch) {
    const auto found = std::ranges::find(kSpacings, linesPerInch, &Spacing::linesPerInch);
    return found == kSpacings.end() ? nullptr : &*found;
}

PitchSizes SizesOf(int32_t pitch) {
    const auto found = std::ranges::find(kPitches, pitch, &PitchSizes::pitch);
    return found == kPitches.end() ? PitchSizes{} : *found;
}

}  // namespace

std::optional<int32_t> BodyLines(const ReportSettings& settings) {
    const Spacing* spacing = FindSpacing(settings.m_lLineasxPulgada);
    if (!spacing) return std::nullopt;
    // Landscape is decided first, so legal paper on its side gets the landscape count: 45 lines at
    // 6 per inch.
    if (settings.m_lOrientacion != vbPapelVertical) return spacing->landscape;
    return settings.m_lTipoPapel == vbPapelOficio ? spacing->legal : spacing->portrait;
}

int32_t CalculaTwipsByLine(int32_t linesPerInch) {
    return FindSpacing(linesPerInch) ? kTwipsPerInch / linesPerInch : 0;
}

bool IsLineSpacing(int32_t linesPerInch) {
    return FindSpacing(linesPerInch) != nullptr;
}

int32_t StoredLinesPerInch(double value) {
    for (const Spacing& spacing : kSpacings) {
        // Compared as a double, before any narrowing: 8.5 or a huge value matches no row and falls
        // through.
        if (value == spacing.linesPerInch) return spacing.linesPerInch;
    }
    return vbLineas88Lpi;
}

int32_t AutomaticPaperTwips(int32_t longestLine) {
    constexpr int32_t kNineInches = 9 * kTwipsPerInch;
    const double line = static_cast<double>(longestLine) * kTwipsPerInch / 17;
    // Half an inch must be left over within the nine. 136 characters take 8 inches and fit; 153
    // take 9, so the paper becomes 10 inches wide.
    return line + kTwipsPerInch / 2 > kNineInches ? ToLong(line + kTwipsPerInch) : kNineInches;
}

double CalcularFontSize(int32_t pitch, bool wide) {
    const PitchSizes sizes = SizesOf(pitch);
    if (sizes.printer != 0) return wide ? sizes.widePrinter : sizes.printer;
    MsgBox(L"NO DE CPI EQUIVOCADO.", BoxStyle::Exclamation);
    return kFallbackPoints;
}

double CalcularWordFontSize(int32_t pitch) {
    return SizesOf(pitch).word;
}

double CalcularPDFFontSize(int32_t pitch) {
    return CalcularWordFontSize(pitch);
}

}  // namespace velmora
