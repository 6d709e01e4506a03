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

namespace delvari {
namespace {

/// Additions stop short of the top: the bar reads 100 only when loading is complete.
constexpr float barCeiling = 99;

} // namespace

SaveFileHandler::SaveFileHandler() = default;
SaveFileHandler::~SaveFileHandler() = default;

void SaveFileHandler::Awake() {
    BuildFileSet();
    storage_ = std::make_unique<pf::Storage>(world().dataFolder);
    SettleLeftovers();
    StartRoutine(StartLoadingProcess(false));
}

void SaveFileHandler::BuildFileSet() {
    if (_caveHandler && _skinHandler)
        _caveHandler->totalCaves = static_cast<int>(_skinHandler->caveSkinsList.size());
    const int caves = _caveHandler ? _caveHandler->totalCaves : 0;
    for (int n = 0; n < caves; ++n) {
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
        return false;
    }
}

const pf::Storage& SaveFileHandler::storage() const {
    if (!storage_) storage_ = std::make_unique<pf::Storage>(world().dataFolder);
    return *storage_;
}

void SaveFileHandler::UseFileSystem(std::shared_ptr<pf::FileSystem> fileSystem) {
    storage_ = std::make_unique<pf::Storage>(world().dataFolder, std::move(fileSystem));
}

SaveFileSet SaveFileHandler::CurrentFiles() const {
    const int cave = _caveHandler ? _caveHandler->currentCave : 0;
    const auto entry =
        static_cast<std::size_t>(std::clamp(cave, 0, static_cast<int>(tempSaveFiles_.size()) - 1));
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
    const bool groundLoading = parts.ground && parts.ground->loadingGroundData;
    const bool flying = parts.cameraMover && parts.cameraMover->hyperTravel;
    const bool respawning = parts.gems && parts.gems->spawningPrevGems;
    return !groundLoading && !flying && !respawning && !loadingSaveFile && TutorialHandler::Finished();
}

void SaveFileHandler::SettleLeftovers() {
    SaveOutcome outcome;
    SettleLeftoverSaves(storage(), SaveFileSet{tempSaveFiles_, mainSaveFiles_, 0}, outcome);
    LogOutcome(log(), outcome);
}

void SaveFileHandler::Update() {
    if (loadingScreen && loadingScreen->activeInHierarchy()) isLoadingScreenActive = true;
}

void SaveFileHandler::AddToLoadingBar(float amount, float below) {
    if (!loadingProgressSlider) return;
    float value = loadingProgressSlider->value();
    if (value >= below) return;
    loadingProgressSlider->SetValue(std::min(value + amount, barCeiling));
}

void SaveFileHandler::SetText(const char* text) {
    if (text && loadingScreen_text) loadingScreen_text->SetText(text);
}

pf::Routine SaveFileHandler::StartLoadingProcess(bool caveChange) {
    loadingStartStopWatch = static_cast<float>(time().time);
    loadingSaveFile = true;
    if (!caveChange) {
        if (loadingProgressSlider) loadingProgressSlider->SetValue(0);
        SetText(SaveExists(mainSaveFiles_.back()) ? "Loading game..." : "Setting up...");
        if (loadingScreen) loadingScreen->SetActive(true);
        co_await pf::WaitUntil([this] { return isLoadingScreenActive; });
    }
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
        if (!restore_) restore_ = std::make_unique<SessionRestore>();
        restore_->Read(*this, caveChange);
    }
    if (restore_) restore_->Apply(state, *this, caveChange);
}

void SaveFileHandler::FinalCalls() {
    if (_caveHandler && _skinHandler) {
        const std::string cave = _caveHandler->ReturnSkinShortNameFromCaveNumber(_caveHandler->currentCave);
        _skinHandler->SetCurrentCaveSkin("Cave_" + cave);
        _skinHandler->SetCurrentBackground("Background_" + cave);
        _skinHandler->SetCurrentRockbitSkin("Rockbit_" + cave);
    }
    if (_groundComponent) _groundComponent->LoadGroundData();
    if (_gemSpawner) _gemSpawner->GemSpawnerSetup();
    StartRoutine(ResumeHuntAfterPickups());
}

pf::Routine SaveFileHandler::ResumeHuntAfterPickups() {
    co_await pf::WaitUntil([this] { return !_gemSpawner || !_gemSpawner->spawningPrevGems; });
    if (auto* hunt = SaveParts::Of(*this).treasure) hunt->ResumeAfterLoad();
}

} // namespace delvari
