#pragma once

namespace delvari {

/// The tutorial's class-level state that the pickaxe obeys. Until the tutorial has a handler of its own
/// the game stands as if it were finished.
struct TutorialGate {
    static constexpr int finishedStep = 14;
    static int tut_currentStep;  ///< The tutorial's step; the tutorial is finished from 14 on.
    static bool tut_blockMoving; ///< While set, the pickaxe does not move.
};

} // namespace delvari
