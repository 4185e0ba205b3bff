/*
 * Checks dates held as day counts, splits them into calendar fields, and reads the platform's
 * clock, cut to the second, for its locale to write out.
 */
#include "common/dates.h"

#include <chrono>
#include <cmath>

#include "common/error.h"
#include "platform/clock.h"
#include "platform/locale.h"
#include "platform/platform.h"

namespace velmora {
namespace {

constexpr int kFirstDay = -657434;
constexpr int kLastDay = 2958465;
constexpr int kSecondsPerDay = 86400;

}  // namespace

void RequireDate(double date) {
    // Negated so that NaN fails too. The bounds lie a day outside because the fraction counts away
    // from zero: -657434.75 is 18:00 on the first day.
    if (!(date > kFirstDay - 1 && date < kLastDay + 1)) throw Error(ErrorCode::Overflow);
}

CivilTime ToCivil(double date) {
    RequireDate(date);
    // Before day 0 the fraction still counts forward from midnight.
    int whole = static_cast<int>(date);
    // Day -1.25 is 06:00 on 29 December 1899: whole is -1 and the fraction gives 21600 seconds.
    int seconds = static_cast<int>(std::fabs(date - whole) * kSecondsPerDay + 0.5);
    // Rounding can reach midnight, which is the next day's; otherwise the hour would be 24.
    if (seconds == kSecondsPerDay) {
        seconds = 0;
        ++whole;
    }

    using namespace std::chrono;
    const sys_days day = sys_days{year{1899} / December / 30} + days{whole};
    const year_month_day civil{day};
    return {.year = static_cast<int>(civil.year()),
            .month = static_cast<int>(static_cast<unsigned>(civil.month())),
            .day = static_cast<int>(static_cast<unsigned>(civil.day())),
            .hour = seconds / 3600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60,
            .weekday = static_cast<int>(weekday{day}.c_encoding())};
}

double NowToTheSecond() {
    constexpr double kHalfMillisecond = 0.0005;
    // The product can fall just below its whole second, and floor alone would then give the one
    // before.
    return std::floor(g_platform.clock->Now() * kSecondsPerDay + kHalfMillisecond) / kSecondsPerDay;
}

std::wstring NowText() {
    return g_platform.locale->DateText(NowToTheSecond());
}

}  // namespace velmora
