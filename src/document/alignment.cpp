/*
 * Places a text at the left, centre or right of a blank field. CenterLine takes the width from its
 * caller and Texto_Alinear derives it from the pitch; both leave the placing to Align.
 */
#include "document/alignment.h"

#include <algorithm>

#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"
#include "document/report_settings.h"

namespace velmora {
namespace {

constexpr int kReportNameExtra = 2;

// An unlisted pitch gives 0, and with it an empty line unless the report name's extra columns are
// added.
int LineWidth(int32_t pitch) {
    switch (pitch) {
        case vbletraDobleAncho: return 69;
        case vbletra10cpi: return 90;
        case vbletra12cpi: return 96;
        case vbletra17cpi: return 126;
        case vbLetra20Cpi: return 180;
        default: return 0;
    }
}

// The field may be wider than the width on which a text is centred. What does not fit is cut on the right.
std::string Align(std::string_view text, int32_t alignment, int width, int fieldWidth) {
    std::string field = Blanks(fieldWidth);
    // The minimum keeps the unsigned subtraction from wrapping when the text is longer than the
    // room.
    const auto room = [&](size_t total) { return total - std::min(total, text.size()); };
    size_t offset = 0;
    if (alignment == vbCenter) {
        text = Trim(text);
        // A text of 21 characters on a width of 90 starts at 69 / 2 = 34; the odd blank falls on
        // the right.
        offset = room(static_cast<size_t>(width)) / 2;
    } else if (alignment == vbright) {
        offset = room(field.size());
    }
    text.copy(field.data() + offset, field.size() - offset);
    return field;
}

}  // namespace

std::string CenterLine(std::string_view text, int32_t alignment, int16_t& width) {
    return Routine{kPaginor, "CenterLine"}.Result([&] {
        if (width == 0) width = ToInteger(static_cast<double>(text.size()));
        return Align(text, alignment, width, width);
    });
}

std::string Texto_Alinear(std::string& text, int32_t alignment, int32_t pitch, bool reportName) {
    return Routine{kPaginor, "Texto_Alinear"}.Result([&] {
        if (alignment == vbNone) return text;
        if (alignment == vbCenter) text = std::string(Trim(text));
        const int width = LineWidth(pitch);
        // The string is built in the same expression because Align's result is a temporary, which
        // a view into it would not outlive.
        return std::string(
            TrimRight(Align(text, alignment, width, width + (reportName ? kReportNameExtra : 0))));
    });
}

}  // namespace velmora
