/*
 * Turns a date held as a number into text, with month and weekday names in Spanish. Date2Str deals
 * with the zero date, splits any other into its parts and lets FormatDate choose the layout;
 * Mes2Str supplies the month names and TwoDigits the padding. An unknown layout or month shows a
 * message and gives an empty text.
 */
#include "document/date_format.h"

#include <array>
#include <string_view>

#include "common/auxilor.h"
#include "common/code_page.h"
#include "common/dates.h"
#include "common/error.h"
#include "common/text.h"

namespace velmora {
namespace {

constexpr size_t kMonthWidth = 10;
// Each name fills exactly ten characters, so a month is found by position alone. Septiembre has no
// blank after it; a name of another length would shift all the months that follow.
constexpr std::string_view kMonths =
    "Enero     Febrero   Marzo     Abril     Mayo      Junio     "
    "Julio     Agosto    SeptiembreOctubre   Noviembre Diciembre ";

// Indexed by the weekday number, with Sunday as 0.
constexpr std::array<const char*, 7> kWeekdays = {"Domingo", "Lunes",   "Martes", "Miercoles",
                                                  "Jueves",  "Viernes", "Sabado"};

constexpr int16_t kShortName = 1;
constexpr int16_t kFullName = 2;
constexpr int16_t kCapitalName = 3;

std::string FormatDate(const CivilTime& date, int16_t format) {
    const std::string dd = TwoDigits(date.day);
    const std::string mm = TwoDigits(date.month);
    const std::string yy = TwoDigits(date.year);
    const std::string yyyy = std::to_string(date.year);
    switch (format) {
        case 1: return dd;
        case 2: return mm;
        case 3: return Mes2Str(date.month, kShortName);
        case 4: return Mes2Str(date.month, kFullName);
        case 5: return yy;
        case 6: return yyyy;
        case kDateRunTogether: return dd + mm + yy;
        case kDateWithSlashes: return dd + '/' + mm + '/' + yy;
        case 9: return dd + '/' + mm + '/' + yyyy;
        // The day is not padded here: the fifth of January 2024 gives "5 de Ene del 2024".
        case 10: return std::to_string(date.day) + " de " + Mes2Str(date.month, kShortName) + " del " + yyyy;
        case 11: return std::to_string(date.day) + " de " + Mes2Str(date.month, kFullName) + " del " + yyyy;
        case 12: return dd + ' ' + Mes2Str(date.month, kShortName) + ' ' + yyyy;
        case 13: return kWeekdays[static_cast<size_t>(date.weekday)];
        default:
            MsgBox(L"FECHA NO IMPLEMENTADA " + std::to_wstring(format) + L".", BoxStyle::Exclamation);
            return {};
    }
}

}  // namespace

std::string Date2Str(double date, int16_t format) {
    // Zero stands for no date. The run-together layout gives six blanks, the width of ddmmyy, so
    // that fixed columns keep their place.
    if (date == 0) return format == kDateRunTogether ? "      " : "";
    return Routine{kPaginor, "Date2Str"}.Result([&] { return FormatDate(ToCivil(date), format); });
}

std::string Mes2Str(int month, int16_t form) {
    // Must come before the lookup: month 0 would become a huge unsigned offset, at which substr
    // throws.
    if (month < 1 || month > 12) {
        MsgBox(L"Error en fecha {Funcion Mes2Letra} Mes=" + std::to_wstring(month), BoxStyle::Exclamation);
        return {};
    }
    // March starts at (3 - 1) * 10 = 20.
    const std::string_view name = kMonths.substr(static_cast<size_t>(month - 1) * kMonthWidth, kMonthWidth);
    switch (form) {
        case kShortName: return std::string(name.substr(0, 3));
        case kFullName: return std::string(TrimRight(name));
        case kCapitalName: return UpperAnsi(TrimRight(name));
        // Any other form keeps the padding, so the name is ten characters wide.
        default: return std::string(name);
    }
}

std::string TwoDigits(int number) {
    // Keeps the last two digits: 7 gives "07" and 2024 gives "24", which is how the short year is
    // made. The number must not be negative.
    return {static_cast<char>('0' + number / 10 % 10), static_cast<char>('0' + number % 10)};
}

}  // namespace velmora
