/*
 * Names the save files, decides when a save may be written, and runs the load as a routine spread
 * over frames. Awake builds the names, opens the storage and settles leftovers before it starts
 * that routine, because each step uses the one before. The routine then reads the files at its
 * first state, applies one state per frame, and ends by rebuilding skins, ground and pickups. The
 * loadingSaveFile flag is up from its start to its end and keeps MayWrite from allowing a save
 * meanwhile.
 */
#include "save/SaveFileHandler.h"

#include "caves/CaveHandler.h"
#include "caves/SkinHandler.h"
#include "platform/core/World.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "save/Restore.h"
#include "save/SaveParts.h"
#include "save/SessionSnapshot.h"
#include "session/camera/CameraMover.h"
#include "session/dive/SessionHandler.h"
#include "session/ground/GroundInstantiator.h"
#include "session/pickups/GemSpawner.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace delvari {
namespace {

/// Additions stop short of the top: the bar reads 100 only when loading is complete.
constexpr float barCeiling = 99;

} // namespace

SaveFileHandler::SaveFileHandler() : restore_(std::make_unique<SessionRestore>()) {}
// Defined here, where the full types are included: the header only forward-declares SessionRestore
// and pf::Storage, and a unique_ptr needs the complete type to delete its object.
SaveFileHandler::~SaveFileHandler() = default;

void SaveFileHandler::Awake() {
    BuildFileSet();
    storage_ = std::make_unique<pf::Storage>(world().dataFolder);
    SettleLeftovers();
    StartRoutine(StartLoadingProcess(false));
}

void SaveFileHandler::BuildFileSet() {
    // The index is the cave number and the global file comes last: three skins give main_0 to
    // main_2 at 0 to 2 and main_global at 3. StartLoadingProcess relies on this when it takes
    // back() for the global file.
    _caveHandler->totalCaves = static_cast<int>(_skinHandler->caveSkinsList.size());
    for (int n = 0; n < _caveHandler->totalCaves; ++n) {
        tempSaveFiles_.push_back("temp_" + std::to_string(n) + ".info");
        mainSaveFiles_.push_back("main_" + std::to_string(n) + ".info");
    }
    tempSaveFiles_.push_back("temp_global.info");
    mainSaveFiles_.push_back("main_global.info");
}

bool SaveFileHandler::SaveExists(const std::string& name) const {
    try {
        return storage().FileExists(name) || storage().BackupExists(name);
    } catch (const pf::StorageError&) {
        // A disk that cannot be queried counts as having no save, so the caller gets an answer
        // instead of an exception.
        return false;
    }
}

const pf::Storage& SaveFileHandler::storage() const {
    if (!storage_) storage_ = std::make_unique<pf::Storage>(world().dataFolder);
    return *storage_;
}

void SaveFileHandler::UseFileSystem(std::shared_ptr<pf::FileSystem> fileSystem) {
    // The old storage is destroyed, so references taken from storage() earlier dangle. Awake makes
    // its own storage and replaces one set before it.
    storage_ = std::make_unique<pf::Storage>(world().dataFolder, std::move(fileSystem));
}

SaveFileSet SaveFileHandler::CurrentFiles() const {
    // The names must have been built first: with empty lists the upper bound would be -1, below
    // the lower one, which std::clamp does not allow.
    const auto entry = static_cast<std::size_t>(
        std::clamp(_caveHandler->currentCave, 0, static_cast<int>(tempSaveFiles_.size()) - 1));
    return SaveFileSet{tempSaveFiles_, mainSaveFiles_, entry};
}

bool SaveFileHandler::SaveInProgress() const { return savingSaveFile || SessionHandler::autosaving; }

bool SaveFileHandler::MayWrite() const {
    const SaveParts parts = SaveParts::Of(*this);
    // A part out of reach would be written as its default over the player's progress.
    if (const std::string_view missing = parts.Missing(); !missing.empty()) {
        log().Error(
            fmt::format("[SAVING COMPONENT] {} is not wired to the save hub. Not saving...", missing));
        return false;
    }
    // Ground and gems have flags of their own because the routine clears loadingSaveFile right
    // after FinalCalls, when saved gems may still be spawning.
    return !parts.ground->loadingGroundData && !parts.cameraMover->hyperTravel &&
           !parts.gems->spawningPrevGems && !loadingSaveFile && TutorialHandler::Finished();
}

void SaveFileHandler::SettleLeftovers() {
    SaveOutcome outcome;
    SettleLeftoverSaves(storage(), SaveFileSet{tempSaveFiles_, mainSaveFiles_, 0}, outcome);
    LogOutcome(log(), outcome);
}

void SaveFileHandler::Update() {
    // The first load waits for this flag, so no file is read until an Update has seen the loading
    // screen active.
    if (loadingScreen->activeInHierarchy()) isLoadingScreenActive = true;
}

void SaveFileHandler::AddToLoadingBar(float amount, float below) {
    float value = loadingProgressSlider->value();
    if (value >= below) return;
    // At 97, adding 5 gives 99 rather than 102.
    loadingProgressSlider->SetValue(std::min(value + amount, barCeiling));
}

void SaveFileHandler::SetText(const char* text) {
    if (text) loadingScreen_text->SetText(text);
}

pf::Routine SaveFileHandler::StartLoadingProcess(bool caveChange) {
    loadingStartStopWatch = static_cast<float>(time().time);
    loadingSaveFile = true;
    if (!caveChange) {
        loadingProgressSlider->SetValue(0);
        SetText(SaveExists(mainSaveFiles_.back()) ? "Loading game..." : "Setting up...");
        loadingScreen->SetActive(true);
        co_await pf::WaitUntil([this] { return isLoadingScreenActive; });
    }
    // Stepping by integer needs the enumerators to be consecutive, with finalCalls after all the
    // states that RunState handles.
    for (auto state = LoadingState::caveAndTutorial; state != LoadingState::finalCalls;
         state = static_cast<LoadingState>(static_cast<int>(state) + 1)) {
        RunState(state, caveChange);
        const LoadingStep& step = StepOf(state);
        SetText(step.text);
        AddToLoadingBar(step.bar);
        co_await pf::NextFrame();
    }
    FinalCalls();
    loadingSaveFile = false;
}

void SaveFileHandler::RunState(LoadingState state, bool caveChange) {
    // The files are read once, at the first state; each state then hands its values to their components.
    if (state == LoadingState::caveAndTutorial) {
        // Past this check the restore takes every part as there.
        if (const std::string_view missing = SaveParts::Of(*this).Missing(); !missing.empty())
            throw std::logic_error(
                fmt::format("{} is not wired to the save hub: nothing to load into", missing));
        restore_->Read(*this, caveChange);
    }
    restore_->Apply(state, *this, caveChange);
}

void SaveFileHandler::FinalCalls() {
    // The current cave must already be restored here, since the three skin names are derived from
    // it.
    const std::string cave = _caveHandler->ReturnSkinShortNameFromCaveNumber(_caveHandler->currentCave);
    _skinHandler->SetCurrentCaveSkin("Cave_" + cave);
    _skinHandler->SetCurrentBackground("Background_" + cave);
    _skinHandler->SetCurrentRockbitSkin("Rockbit_" + cave);
    _groundComponent->LoadGroundData();
    _gemSpawner->GemSpawnerSetup();
    StartRoutine(ResumeHuntAfterPickups());
}

pf::Routine SaveFileHandler::ResumeHuntAfterPickups() {
    co_await pf::WaitUntil([this] { return !_gemSpawner->spawningPrevGems; });
    _treasureHuntHandler->ResumeAfterLoad();
}

} // namespace delvari
