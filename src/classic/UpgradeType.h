#pragma once

namespace delvari::classic {

/// The five pickaxe upgrades of the classic shop, stored as int.
enum class UpgradeType { Luck = 0, Strength = 1, Speed = 2, Durability = 3, Flashlight = 4 };

} // namespace delvari::classic
