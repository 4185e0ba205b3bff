/*
 * Takes number symbols and date formats from the user's Windows regional settings, and gives dates
 * and local time as a double that counts days.
 */
#include "win32/services/windows_locale.h"

#include <chrono>

#include "common/code_page.h"
#include "common/error.h"
#include "common/numbers.h"
#include "win32/handles.h"

namespace velmora {
namespace {

std::string UserSetting(LCTYPE type) {
    wchar_t text[32] = L"";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, std::size(text));
    return ToAnsi(text);
}

}  // namespace

NumberSymbols WindowsLocale::Symbols() {
    return {.decimal = UserSetting(LOCALE_SDECIMAL),
            .thousands = UserSetting(LOCALE_STHOUSAND),
            .grouping = UserSetting(LOCALE_SGROUPING),
            .currency = UserSetting(LOCALE_SCURRENCY),
            .defaultDecimals = ToInteger(Val(UserSetting(LOCALE_IDIGITS)))};
}

std::wstring WindowsLocale::DateText(double date) {
    UniqueBstr text;
    if (FAILED(VarBstrFromDate(date, LOCALE_USER_DEFAULT, 0, text.Put()))) throw Error(ErrorCode::Overflow);
    return text.Get();
}

// Text that is no date gives nullopt rather than an error, unlike DateText, which throws.
std::optional<double> WindowsLocale::ReadDate(const std::wstring& text) {
    DATE date = 0;
    if (FAILED(VarDateFromStr(std::wstring(text).data(), LOCALE_USER_DEFAULT, 0, &date))) return std::nullopt;
    return date;
}

double WindowsClock::Now() {
    using namespace std::chrono;
    SYSTEMTIME now;
    GetLocalTime(&now);
    // Day zero is 30 December 1899, as in OLE dates: 5 March 2006 at 14:30 is 38781 days and 14.5
    // hours, which gives about 38781.604.
    const auto elapsed = sys_days{year{now.wYear} / now.wMonth / now.wDay} -
                         sys_days{year{1899} / December / 30} + hours{now.wHour} + minutes{now.wMinute} +
                         seconds{now.wSecond} + milliseconds{now.wMilliseconds};
    return duration<double, days::period>(elapsed).count();
}

}  // namespace velmora
