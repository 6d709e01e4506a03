#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace delvari {

/// A moment as text that reads back exactly: the local date and time to a ten-millionth of a second and
/// the local offset from universal time, as "2026-12-29T22:26:22.1234567+01:00".
std::string RoundTripText(std::chrono::system_clock::time_point time);
/// The moment such a text names; "Z" or no offset at all are read as universal and local time. Null for
/// a text that names no valid moment.
std::optional<std::chrono::system_clock::time_point> ParseRoundTrip(std::string_view text);

} // namespace delvari
