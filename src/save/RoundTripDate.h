#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace delvari {

/// A moment as text that reads back exactly: the local date and time to a ten-millionth of a second and
/// the local offset from universal time, as "2026-12-29T22:26:22.1234567+01:00".
std::string RoundTripText(std::chrono::system_clock::time_point time);
/// The moment such a text names; "Z" or no offset at all are read as universal and local time. Null for
/// a text that names no valid moment. A moment before 1900 or from 2200 on is read as the nearest of those:
/// the clock and the calendar reach no further.
std::optional<std::chrono::system_clock::time_point> ParseRoundTrip(std::string_view text);

/// Ticks of 100 ns from the first day of year 1 to the first moment of 1970.
constexpr std::int64_t ticksAtUnixEpoch = 621355968000000000LL;
/// The date and time such a text names as written, whatever its offset, in ticks from the first day of
/// year 1: the local time of the moment where it was written. Null for a text that names no valid moment.
std::optional<std::int64_t> LocalTicksOfText(std::string_view text);

} // namespace delvari
