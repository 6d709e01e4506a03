#pragma once
#include <array>
#include <cstddef>

namespace delvari {

/// The states of the loading process, one a frame, in this order. What each restores is said where it
/// restores it (`SessionRestore::Apply` and the files it hands on to).
enum class LoadingState {
    start,             ///< Shows the loading screen; a cave change goes straight on.
    caveAndTutorial,   ///< The current cave, the tutorial step, the outside services.
    spawnDistance,     ///< The gem spawner's distance and whether pickups come back.
    pickups,           ///< The cave's pickup records.
    streamingDistance, ///< How far the ground was streamed.
    caveData,          ///< The open caves, the mission pool, the home base.
    chunkCount,
    startingGround, ///< Whether the saved chunks begin with the starting ground.
    masks,          ///< The carved masks.
    player,         ///< Checkpoint, coins, oxygen, level and statistics.
    hazards,        ///< The current cave's hazards.
    progress,       ///< Potions, double experience, streak, tools, missions, experience, museum.
    musicVolume,
    settings,      ///< The sound volume, the five settings and the experience requirement.
    rest,          ///< Nothing restored: a frame for the bar.
    pickaxeTurn,   ///< The pickaxe's angle, health, luck and speed, and the rating card's flag.
    pickaxeLevels, ///< Strength, durability and flashlight.
    pickaxePlace,  ///< The TNT flag, the pickaxe's position and the treasure hunt.
    chunkPlaces,   ///< Where the saved chunks stand.
    finalCalls,    ///< The skins, the ground rebuild and the gem spawner's setup; then loading ends.
};

constexpr std::size_t loadingStateCount = static_cast<std::size_t>(LoadingState::finalCalls) + 1;

/// What a state announces at its end, and how far it moves the loading bar.
struct LoadingStep {
    const char* text = nullptr; ///< Null keeps the text.
    float bar = 0;
};

/// The steps, indexed by state. The first and the last set the text and the bar themselves.
constexpr std::array<LoadingStep, loadingStateCount> loadingSteps = {{
    {},
    {"Loading spawns...", 3},
    {"Loading diamonds...", 3},
    {"Loading depth...", 5},
    {"Loading cave data...", 3},
    {"Loading cave size...", 3},
    {nullptr, 3},
    {"Loading mined ground...", 3},
    {"Loading player...", 9},
    {"Loading cave events & enemies...", 0},
    {nullptr, 2},
    {"Loading player settings...", 0},
    {nullptr, 2},
    {nullptr, 2},
    {"Loading properties...", 2},
    {nullptr, 2},
    {nullptr, 1},
    {"Loading pickaxe...", 3},
    {"Building world...", 3},
    {},
}};

constexpr const LoadingStep& StepOf(LoadingState state) {
    return loadingSteps[static_cast<std::size_t>(state)];
}

} // namespace delvari
