#pragma once
#include "platform/core/Clock.h"

namespace delvari {

/// Calendar days in the player's own time zone.
struct LocalDay {
    /// Midnight at the start of the local day that holds `t`.
    static pf::WallTime StartOf(pf::WallTime t);
    /// Midnight at the start of the next local day.
    static pf::WallTime StartOfNext(pf::WallTime t);
    /// Whole calendar days from the day of `from` to the day of `to`; negative when `to` is earlier.
    static int DaysBetween(pf::WallTime from, pf::WallTime to);
};

} // namespace delvari
