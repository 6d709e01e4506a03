#pragma once
#include "platform/app/Application.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace delvari {

/// What the driver's `sounds` command tells: the clips the mixer started and the haptics the device felt
/// since the last call, and the clips sounding now. Taking them starts the next count afresh. Null when
/// the game plays to a sound device, whose record is the speaker's.
std::optional<nlohmann::json> TakeHeard(pf::Application& app);

} // namespace delvari
