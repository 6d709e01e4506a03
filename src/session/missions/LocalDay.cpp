/*
 * Breaks instants down into local calendar fields, so that midnights and day counts follow the
 * player's time zone and not spans of 24 hours.
 */
#include "session/missions/LocalDay.h"

#include <ctime>

namespace delvari {
namespace {

std::tm Local(pf::WallTime t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

/// The local midnight `daysLater` days after the day of `t`; mktime settles month ends and clock changes.
pf::WallTime Midnight(pf::WallTime t, int daysLater) {
    std::tm local = Local(t);
    // 31 January plus one gives day 32, which mktime turns into 1 February.
    local.tm_mday += daysLater;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::chrono::sys_days CalendarDay(pf::WallTime t) {
    const std::tm local = Local(t);
    return std::chrono::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
}

} // namespace

pf::WallTime LocalDay::StartOf(pf::WallTime t) { return Midnight(t, 0); }

pf::WallTime LocalDay::StartOfNext(pf::WallTime t) { return Midnight(t, 1); }

// The time of day is dropped before subtracting: 23:50 to 00:10 the next day counts as 1.
int LocalDay::DaysBetween(pf::WallTime from, pf::WallTime to) {
    return static_cast<int>((CalendarDay(to) - CalendarDay(from)).count());
}

} // namespace delvari
