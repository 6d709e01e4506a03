// The autosave: started by gem pickups and checkpoints, gathered and written by the save hub.
#include "platform/core/World.h"
#include "save/SaveFileHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/services/AnalyticsHandler.h"
#include "session/settings/SettingsHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {
namespace {

/// Saves closer together than this are not worth the disk.
constexpr float minSecondsBetweenAutosaves = 10;
/// A checkpoint's save waits for its sound and the home base's move to settle.
constexpr float checkpointDelay = 3;

} // namespace

bool SessionHandler::AutosaveAllowed() const {
    return fileAccess && !fileAccess->SaveInProgress() && (!settings || settings->setting_autosave) &&
           timePassedSinceLastAutosave > minSecondsBetweenAutosaves && !MenuActive();
}

pf::Routine SessionHandler::AutosaveProgress(float delay) {
    if (!AutosaveAllowed()) {
        co_await pf::NextFrame();
        co_return;
    }
    autosaving = true;
    co_await pf::Seconds(delay);
    pf::SetShown(autosavingScreenPanel_async, true);
    co_await pf::NextFrame();

    timePassedSinceLastAutosave = 0;
    // The hub runs its own preparation, so that a pause can finish or drop it.
    fileAccess->StartPreparingSave(*this);
    co_await pf::NextFrame();

    // The session's figures go out on every second autosave.
    if (!skipAnalytics) {
        if (AnalyticsHandler::ServiceInitialized(world())) analytics->RecordSessionAnalytics();
        skipAnalytics = true;
    } else {
        skipAnalytics = false;
    }
    co_await pf::NextFrame();
    co_await pf::NextFrame();
}

void SessionHandler::AutosaveAfterGemPickup() {
    if (timePassedSinceLastAutosave >= autosaveEveryXSeconds &&
        TutorialHandler::tut_currentStep >= TutorialHandler::finishedStep)
        StartRoutine(AutosaveProgress(0));
}

pf::Routine SessionHandler::ManualSaveProgress() {
    if (!manualSaving) {
        manualSaving = true;
        pf::SetShown(autosavingScreenPanel, true);
        co_await pf::NextFrame();
        fileAccess->SaveStuff();
        co_await pf::NextFrame();
        timePassedSinceLastAutosave = 0;
        pf::SetShown(autosavingScreenPanel, false);
    }
    co_await pf::NextFrame();
    manualSaving = false;
}

void SessionHandler::AutosaveAtCheckpoint() { StartRoutine(AutosaveProgress(checkpointDelay)); }

} // namespace delvari
