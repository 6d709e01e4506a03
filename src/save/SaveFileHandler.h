#pragma once
#include "platform/core/Component.h"
#include "platform/core/Worker.h"
#include "save/LoadingState.h"
#include "save/SaveHubParts.h"
#include "save/SavePairs.h"
#include "session/ground/GroundDestructionInformation.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace pf {
class FileSystem;
class Label;
class Slider;
class Storage;
} // namespace pf

namespace delvari {

class SessionRestore;
struct SaveFileSet;
struct SessionSnapshot;

/// The loading screen's pieces that the hub shows, fills and hides.
struct LoadingScreenParts {
    pf::Object* screen = nullptr;
    pf::Label* text = nullptr;
    pf::Slider* bar = nullptr;
    pf::Object* banner = nullptr;
};

/// The save hub: the file set, the flags that tell the game a file is being read or written, and the
/// loading process that restores every component behind the loading screen.
class SaveFileHandler : public pf::Component {
public:
    // What a save writes and a load restores, wired by the scene: the session's stage may be suspended
    // while the classic loop runs, and a save must still reach every one of them.
#define DELVARI_SAVE_HUB_PART_REF(Class, hubField, name) pf::Ref<Class> hubField;
    DELVARI_SAVE_HUB_PARTS(DELVARI_SAVE_HUB_PART_REF)
#undef DELVARI_SAVE_HUB_PART_REF
#define DELVARI_SAVE_HUB_PART_NEED(Class, hubField, name) needs(#hubField, hubField);
    void DeclareNeeds(pf::Needs& needs) const override {
        DELVARI_SAVE_HUB_PARTS(DELVARI_SAVE_HUB_PART_NEED)
        needs("loadingProgressSlider, loadingScreen, loadingScreen_text, loading_banner, loading_progressBar",
              loadingProgressSlider, loadingScreen, loadingScreen_text, loading_banner, loading_progressBar);
    }
#undef DELVARI_SAVE_HUB_PART_NEED
    /// Takes every part and the loading screen at once from the scene that built them.
    void Wire(const SaveHubParts& parts, const LoadingScreenParts& loading);

    bool loadingSaveFile = false;
    bool savingSaveFile = false; ///< A save is gathering or writing the session; see `SaveInProgress`.
    /// Whether a save runs or an autosave waits to start (`SessionHandler::autosaving`): the one question
    /// that new saves, banking, cave changes, the menus and the failed dive ask before they go on.
    bool SaveInProgress() const;

    pf::Ref<pf::Slider> loadingProgressSlider;
    pf::Ref<pf::Object> loadingScreen;
    pf::Ref<pf::Label> loadingScreen_text;
    pf::Ref<pf::Object> loading_banner;
    pf::Ref<pf::Object> loading_progressBar;
    float loadingStartStopWatch = 0;
    float loadingStopStopWatch = 0;

    // The current cave's saved ground and pickaxe, as read for the ground rebuild.
    int numberOfAllGrounds_byCave = 0;
    bool startingGroundInSaveFile_byCave = false;
    std::vector<float> xPosOfAllSavedGrounds_byCave;
    std::vector<GroundDestructionInformation> allGroundDestrInfo_byCave;
    pf::Vec3 lastPickaxePos_byCave{0};
    float lastPickaxeRot_byCave = 0;
    std::string lastSavedVersion;                       ///< The version that wrote the global file.
    std::chrono::nanoseconds timeSinceLastCaveVisit{0}; ///< Since the current cave was last saved.

    SavePairs pairs;           ///< Which files of the session belong together.
    bool failedSaving = false; ///< The last save failed: its new files are not all in place.
    float gemCutoffPosX = 0;   ///< Pickup records behind this x were dropped by the last save.

    /// Saves the session at once, on the main thread: refused while another save runs, writes nothing
    /// while loading or during the tutorial, and otherwise writes the temporary files and rotates them
    /// over the main files. Failures are logged; the old main files stay usable.
    void SaveStuff();
    /// The game's save files.
    const pf::Storage& storage() const;
    /// Puts the save files on another disk (a failing one, in tests).
    void UseFileSystem(std::shared_ptr<pf::FileSystem> fileSystem);
    /// The temporary and main names of the current cave's and the global entry.
    SaveFileSet CurrentFiles() const;
    /// Whether nothing is loading and the tutorial is finished, so that a save may write.
    bool MayWrite() const;

    /// The loading process. Started once at creation, and by a cave change with `caveChange` set.
    pf::Routine StartLoadingProcess(bool caveChange);
    /// Adds to the loading bar while it is below `below`. Only the completion step sets it to 100.
    void AddToLoadingBar(float amount, float below = 100);

    const std::vector<std::string>& tempSaveFiles() const { return tempSaveFiles_; }
    const std::vector<std::string>& mainSaveFiles() const { return mainSaveFiles_; }
    /// Whether a load finds a save under `name`: the file, or the backup it falls back to.
    bool SaveExists(const std::string& name) const;

    SaveFileHandler();
    ~SaveFileHandler() override;
    void Awake() override;
    void Update() override;

    // --- the autosave's members (kept by its own files)
    /// Starts the autosave's preparation for `caller`, whose saving indicators it hides at the end. The
    /// preparation gathers the world over frames and hands it to a worker thread that writes the files.
    void StartPreparingSave(SessionHandler& caller);
    pf::Routine PrepareSaveData();
    /// Whether an autosave is gathering the world or writing it.
    bool AutosaveRunning() const;
    /// Ends a running autosave at once: waits for its worker, or drops a gathering not yet written.
    void FinishAutosave();
    /// Going to the background saves the present state; coming back soon after takes the pause back.
    void OnApplicationPause(bool paused) override;
    /// Closing the window saves like a pause, unless the pause before it has.
    void OnApplicationQuit() override;

private:
    struct AutosaveJob;
    void HandOverAutosave();
    void HideAutosavePanels();
    bool LoadingShown() const;
    void SaveForPause();
    void TakePauseBack();

    std::shared_ptr<AutosaveJob> autosave_; ///< The worker's part, from the frame that starts it.
    pf::Worker saveWorker_;                 ///< Writes the autosaves, one after another.
    pf::RoutineHandle preparing_;
    pf::Ref<SessionHandler> autosaveCaller_; ///< From the first autosave on; only an autosave reads it.
    bool savedForPause_ = false;             ///< The pause has saved; the quit after it need not.

public:
    // --- end of the autosave's members

private:
    void BuildFileSet();
    void SettleLeftovers();
    void RunState(LoadingState state, bool caveChange);
    void FinalCalls();
    /// Once the saved pickups are back in the scene, the running hunt finds its chest among them.
    pf::Routine ResumeHuntAfterPickups();
    void SetText(const char* text);

    std::unique_ptr<SessionRestore> restore_;
    mutable std::unique_ptr<pf::Storage> storage_; ///< Made at creation; on first use before that.
    std::vector<std::string> tempSaveFiles_;
    std::vector<std::string> mainSaveFiles_;
    bool isLoadingScreenActive = false;
};

} // namespace delvari
