/*
 * Runs a whole autosave under each file fault that FailEveryOperation makes, errors and kills
 * alike.
 */
#include "AutosavePlay.h"

namespace delvari::testing {
namespace {

using AutosaveFaults = SavePlay;

TEST_F(AutosaveFaults, EveryFailedOperationOfTheWorkerLeavesTheWholeOldSaveOrTheWholeNew) {
    Launch();
    const int faults = FailEveryOperation(*this, [this] {
        StartAutosave();
        FinishAutosave();
    });
    // A sweep that reached few operations would prove little.
    EXPECT_GT(faults, 30);
}

} // namespace
} // namespace delvari::testing
