#pragma once
// The values a save takes from a component as they are and a load gives back as they were saved, each
// pair of the component's field and the snapshot's named once for both ways. A list calls
// `each(component's field, snapshot's field)` for every pair; the component and the snapshot are const on
// the side that only reads, so that `Take` (for a save) and `Give` (for a load) serve the same list.

namespace delvari::saved {

/// A save's copy: the snapshot takes the component's value.
constexpr auto Take = [](const auto& live, auto& saved) { saved = live; };
/// A load's copy: the component gets the saved value back.
constexpr auto Give = [](auto& live, const auto& saved) { live = saved; };

template <class Potions, class Snapshot, class Each> void PotionValues(Potions& p, Snapshot& s, Each each) {
    each(p.timeTillPotion, s.timeTillPotion);
    each(p.superModeTimer, s.superModeTimer);
    each(p.temp_durabilityLevel, s.temp_durabilityLevel);
    each(p.temp_flashlightLevel, s.temp_flashlightLevel);
    each(p.temp_luckLevel, s.temp_luckLevel);
    each(p.temp_speedLevel, s.temp_speedLevel);
    each(p.temp_strengthLevel, s.temp_strengthLevel);
    each(p.superMode, s.superMode);
}

template <class DoubleXP, class Snapshot, class Each>
void DoubleXPValues(DoubleXP& d, Snapshot& s, Each each) {
    each(d.doubleXP_activated, s.doubleXP_activated);
    each(d.doubleXP_time_passed, s.doubleXP_time_passed);
}

/// The pickaxe's values the load gives back in its turn's state; the levels come a state later.
template <class Pickaxe, class Snapshot, class Each>
void PickaxeTurnValues(Pickaxe& p, Snapshot& s, Each each) {
    each(p.health, s.health);
    each(p.luck_level, s.luck_level);
    each(p.speed_level, s.speed_level);
}

template <class Pickaxe, class Snapshot, class Each>
void PickaxeLevelValues(Pickaxe& p, Snapshot& s, Each each) {
    each(p.strength_level, s.strength_level);
    each(p.durability_level, s.durability_level);
    each(p.flashlight_level, s.flashlight_level);
}

/// The load adds the time away from the cave to the hunt's wait afterwards.
template <class Hunt, class Snapshot, class Each> void HuntValues(Hunt& h, Snapshot& s, Each each) {
    each(h.searchingForTreasures_byCave, s.searchingForTreasures_byCave);
    each(h.targetTreasureSpawn_byCave, s.targetTreasureSpawn_byCave);
    each(h.countDownTimerForNextHunt_byCave, s.countDownTimerForNextHunt_byCave);
    each(h.timePassedSinceLastHunt_byCave, s.timePassedSinceLastHunt_byCave);
    each(h.randomTreasureIndex_byCave, s.randomTreasureIndex_byCave);
}

} // namespace delvari::saved
