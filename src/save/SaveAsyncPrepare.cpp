// The autosave's preparation: the world gathered a little a frame, then taken whole in one frame, so that
// the save describes that frame's world; then written on a worker while play goes on.
#include "caves/CaveHandler.h"
#include "platform/core/World.h"
#include "save/SaveAsync.h"
#include "session/dive/SessionHandler.h"
#include "session/ground/BrkDestructible.h"

#include <algorithm>

namespace delvari {
namespace {

BrkDestructible* MaskOf(const pf::Ref<pf::Object>& chunk) {
    return chunk ? chunk->GetInChildren<BrkDestructible>(true) : nullptr;
}

/// One chunk a frame, for as long as the list grows.
pf::Routine WalkChunks(const std::vector<pf::Ref<pf::Object>>& chunks, ChunkSelection& walk) {
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (chunks[i]) walk.Consider(*chunks[i]);
        co_await pf::NextFrame();
    }
}

/// One pickup record a frame; records that come meanwhile are walked too.
pf::Routine PrunePickups(std::vector<ActiveGemData>& pickups, float cutoff) {
    for (std::size_t i = 0; PrunePickupStep(pickups, i, cutoff);)
        co_await pf::NextFrame();
}

/// The masks of the kept chunks, a slice a frame.
pf::Routine GatherMasks(std::vector<pf::Ref<pf::Object>> kept, std::vector<GatheredMask>& gathered) {
    for (const auto& chunk : kept) {
        BrkDestructible* mask = MaskOf(chunk);
        if (!mask) continue;
        gathered.emplace_back(*mask);
        while (!gathered.back().CopyNextSlice())
            co_await pf::NextFrame();
        co_await pf::NextFrame();
    }
}

/// The kept chunks of the world as it is now, their masks from the gathering where it has them.
void TakeGround(const CaveHandler& caves, float cutoff, std::vector<GatheredMask>& gathered,
                SessionSnapshot& into) {
    ChunkSelection now{cutoff};
    for (const auto& chunk : caves.allGrounds_byCave)
        if (chunk) now.Consider(*chunk);
    for (const auto& chunk : now.Kept()) {
        BrkDestructible* mask = MaskOf(chunk);
        auto found = std::find_if(gathered.begin(), gathered.end(),
                                  [mask](const GatheredMask& g) { return mask && g.Gathers(*mask); });
        // A chunk that became kept after the walk (streamed in, or the base moved) is copied at once.
        if (found == gathered.end())
            AddKeptChunk(*chunk, into);
        else
            AddKeptChunk(*chunk, found->Finish(), into);
    }
}

} // namespace

void SaveFileHandler::StartPreparingSave(SessionHandler& caller) {
    autosaveCaller_ = &caller;
    preparing_ = StartRoutine(PrepareSaveData());
}

bool SaveFileHandler::AutosaveRunning() const {
    return autosave_ != nullptr || world().RoutineRunning(preparing_);
}

void SaveFileHandler::HideAutosavePanels() {
    autosaveCaller_->autosavingScreenPanel->SetActive(false);
    autosaveCaller_->autosavingScreenPanel_async->SetActive(false);
}

pf::Routine SaveFileHandler::PrepareSaveData() {
    if (savingSaveFile || !MayWrite()) {
        log().Info(
            "[SAVING COMPONENT] Skipping preparing & saving data async due to active saving operation");
        SessionHandler::autosaving = false;
        HideAutosavePanels();
        co_return;
    }
    log().Info("[SAVING COMPONENT] Preparing Save Data...");
    savingSaveFile = true;
    // Ours from now on, even if a save during the autosave's delay lowered it.
    SessionHandler::autosaving = true;
    co_await pf::NextFrame();

    ChunkSelection walk{SaveCutoffX(*this)};
    co_await WalkChunks(_caveHandler->allGrounds_byCave, walk);
    auto& pickups = _caveHandler->activeGemData_byCave;
    co_await PrunePickups(pickups, walk.cutoff);
    std::vector<GatheredMask> gathered;
    co_await GatherMasks(walk.Kept(), gathered);

    // One frame's world: its values, its ground, its pickups, all of the same frame.
    SessionSnapshot snapshot;
    CopyCheapValues(*this, snapshot);
    const float cutoff = SaveCutoffX(*this);
    TakeGround(*_caveHandler, cutoff, gathered, snapshot);
    for (std::size_t i = 0; PrunePickupStep(pickups, i, cutoff);) {
    }
    snapshot.activeGemData_byCave = pickups;
    pairs.Take(snapshot);
    gemCutoffPosX = cutoff;
    log().Info("[SAVING COMPONENT] Successfully prepared save data. Saving now async...");
    autosave_ = std::make_shared<AutosaveJob>(storage(), CurrentFiles(), std::move(snapshot));
    AutosaveJob::Start(autosave_, saveWorker_);
    co_await pf::NextFrame();

    // The worker tells only its own job that it is done; the flags are the main thread's, lowered at the
    // hand-over.
    co_await pf::WaitUntil([this] { return !autosave_ || autosave_->finished(); });
    if (autosave_) HandOverAutosave();
}

void SaveFileHandler::HandOverAutosave() {
    const auto job = std::exchange(autosave_, nullptr);
    job->Join();
    LogOutcome(log(), job->outcome);
    failedSaving = !job->escaped && !job->outcome.saved();
    if (job->outcome.saved()) {
        // The masks are moved, not copied: the worker is done with them.
        auto masks = std::move(job->snapshot.allGroundDestrInfo_byCave);
        KeepSavedWorld(*this, job->snapshot, gemCutoffPosX);
        allGroundDestrInfo_byCave = std::move(masks);
    }
    HideAutosavePanels();
    savingSaveFile = false;
    SessionHandler::autosaving = false;
    if (job->escaped) std::rethrow_exception(job->escaped);
}

void SaveFileHandler::FinishAutosave() {
    const bool gathering = world().RoutineRunning(preparing_);
    if (gathering) StopRoutine(preparing_);
    if (autosave_) {
        autosave_->Join();
        HandOverAutosave();
    } else if (gathering) {
        // Nothing was written yet: the gathering is simply dropped.
        HideAutosavePanels();
        savingSaveFile = false;
        SessionHandler::autosaving = false;
    }
}

} // namespace delvari
