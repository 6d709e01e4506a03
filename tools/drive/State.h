#pragma once
#include "platform/core/World.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace delvari {

/// What the driver's `state` command tells about the running game.
nlohmann::json QueryState(pf::World& world);
/// A pickup's value, for `find`.
std::optional<double> PickupValue(const pf::Object& object);

} // namespace delvari
