/*
 * Converts moments to round-trip text and back, and reads such text as local ticks. Both readers
 * go through ReadFields for the date, time and fraction, then Asked for the calendar form, and
 * compare the calendar function's result with what was asked to refuse impossible dates. They
 * differ in the offset: ParseRoundTrip applies it to get a moment, LocalTicksOfText leaves it
 * unread.
 */
#include "save/RoundTripDate.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <fmt/format.h>

namespace delvari {
namespace {

using Clock = std::chrono::system_clock;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr int fractionDigits = 7;

// `tm` holds the year and month as written (2026, 12) until Asked shifts them, so it must not go
// to a calendar function directly.
struct Fields {
    std::tm tm{};
    std::int64_t ticks = 0; ///< The fraction of the second.
};

/// Reads "yyyy-MM-ddTHH:mm:ss" and an optional fraction of up to seven digits; returns the rest.
std::optional<std::string_view> ReadFields(std::string_view text, Fields& into) {
    int consumed = 0;
    std::tm& tm = into.tm;
    const std::string head(text.substr(0, 19));
    // A short text fails on its size; the count from %n also refuses a head whose fields end
    // before all 19 characters are used.
    if (head.size() != 19 ||
        std::sscanf(head.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                    &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &consumed) != 6 ||
        consumed != 19)
        return std::nullopt;
    text.remove_prefix(19);
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        int digits = 0;
        for (; !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())); ++digits) {
            // An eighth digit refuses the text rather than being rounded away.
            if (digits >= fractionDigits) return std::nullopt;
            into.ticks = into.ticks * 10 + (text.front() - '0');
            text.remove_prefix(1);
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction to ticks: ".5" gives 5, then six more zeros, 5000000.
        for (int d = digits; d < fractionDigits; ++d)
            into.ticks *= 10;
    }
    return text;
}

/// The offset east of universal time in seconds, for "+hh:mm" or "-hh:mm".
std::optional<long> ReadOffset(std::string_view text) {
    int hours = 0, minutes = 0, consumed = 0;
    const std::string rest(text);
    if (rest.size() != 6 || (rest[0] != '+' && rest[0] != '-') ||
        std::sscanf(rest.c_str() + 1, "%2d:%2d%n", &hours, &minutes, &consumed) != 2 || consumed != 5 ||
        hours > 14 || minutes > 59)
        return std::nullopt;
    const long seconds = hours * 3600L + minutes * 60L;
    // The sign covers hours and minutes alike: "-05:30" gives -19800.
    return rest[0] == '-' ? -seconds : seconds;
}

// Leaves out weekday, day of the year and daylight saving, which the calendar functions fill in
// themselves.
bool SameFields(const std::tm& asked, const std::tm& normalised) {
    return asked.tm_year == normalised.tm_year && asked.tm_mon == normalised.tm_mon &&
           asked.tm_mday == normalised.tm_mday && asked.tm_hour == normalised.tm_hour &&
           asked.tm_min == normalised.tm_min && asked.tm_sec == normalised.tm_sec;
}

/// The fields as written, the year from 1900 and the month from 0, as the calendar functions count them.
std::tm Asked(const Fields& fields) {
    std::tm asked = fields.tm;
    asked.tm_year -= 1900;
    asked.tm_mon -= 1;
    return asked;
}

// The first moments of 1900 and of 2200, in seconds from 1970.
constexpr std::time_t earliest = -2208988800, latest = 7258118400;

} // namespace

std::string RoundTripText(Clock::time_point time) {
    const std::time_t seconds = Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto fraction = std::chrono::duration_cast<Ticks>(time - Clock::from_time_t(seconds)).count();
    const long offset = local.tm_gmtoff;
    // The sign is printed apart, so the division works on the magnitude: -19800 gives 330 minutes,
    // "-05:30".
    const long offsetMinutes = (offset < 0 ? -offset : offset) / 60;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, fraction,
                       offset < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
}

std::optional<Clock::time_point> ParseRoundTrip(std::string_view text) {
    Fields fields;
    const auto rest = ReadFields(text, fields);
    if (!rest) return std::nullopt;
    const std::tm asked = Asked(fields);
    std::tm normalised = asked;
    std::time_t seconds = 0;
    if (rest->empty()) {
        // -1 lets mktime work out whether daylight saving holds on that date; the zero from Fields
        // would claim that it does not.
        normalised.tm_isdst = -1;
        seconds = std::mktime(&normalised);
    } else {
        const auto offset = *rest == "Z" ? std::optional<long>(0) : ReadOffset(*rest);
        if (!offset) return std::nullopt;
        // An offset east is ahead of universal time, so it is subtracted: 22:26:22+01:00 is
        // 21:26:22 universal.
        seconds = timegm(&normalised) - *offset;
    }
    // A day or an hour out of range is moved on by the calendar functions: such a text names no moment.
    if (!SameFields(asked, normalised)) return std::nullopt;
    // Checked in whole seconds, before the conversion to the clock's finer unit could overflow on
    // a far year such as 9999. The fraction is dropped here.
    if (seconds < earliest || seconds >= latest)
        return Clock::from_time_t(seconds < earliest ? earliest : latest);
    return Clock::from_time_t(seconds) + std::chrono::duration_cast<Clock::duration>(Ticks(fields.ticks));
}

std::optional<std::int64_t> LocalTicksOfText(std::string_view text) {
    Fields fields;
    if (!ReadFields(text, fields)) return std::nullopt;
    const std::tm asked = Asked(fields);
    std::tm normalised = asked;
    // timegm serves as plain calendar arithmetic, so the device's time zone cannot alter the
    // result.
    const std::time_t seconds = timegm(&normalised);
    if (!SameFields(asked, normalised)) return std::nullopt;
    // "1970-01-02T00:00:00.5" adds 86400 * 10000000 + 5000000 = 864005000000 ticks to the epoch's.
    // No clamp is needed: four-digit years fit in 64 bits.
    return ticksAtUnixEpoch + static_cast<std::int64_t>(seconds) * Ticks::period::den + fields.ticks;
}

} // namespace delvari
