#include "AutosavePlay.h"

namespace delvari::testing {
namespace {

using PauseFaults = SavePlay;

TEST_F(PauseFaults, EveryFailedOperationOfThePauseSaveLeavesTheWholeOldSaveOrTheWholeNew) {
    Launch();
    const int faults = FailEveryOperation(
        *this,
        [this] {
            // In the middle of an autosave, which the pause finishes before it saves.
            StartAutosave();
            Ok("step 30");
            game->Run("pause");
        },
        [this] { Ok("resume"); });
    EXPECT_GT(faults, 30);
}

} // namespace
} // namespace delvari::testing
