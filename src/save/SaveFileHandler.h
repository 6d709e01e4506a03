#pragma once
#include "platform/core/Component.h"
#include "session/ground/GroundDestructionInformation.h"

#include <string>
#include <vector>

namespace pf {
class Label;
class Slider;
} // namespace pf

namespace delvari {

class CaveHandler;
class GemSpawner;
class GroundInstantiator;
class SkinHandler;

/// The save hub: the file set, the flags that tell the game a file is being read or written, and the
/// loading process that restores every component behind the loading screen.
class SaveFileHandler : public pf::Component {
public:
    pf::Ref<SkinHandler> _skinHandler;
    pf::Ref<CaveHandler> _caveHandler;
    pf::Ref<GroundInstantiator> _groundComponent;
    pf::Ref<GemSpawner> _gemSpawner;

    bool loadingSaveFile = false;
    bool savingSaveFile = false;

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

    /// The loading process. Started once at creation, and by a cave change with `caveChange` set.
    pf::Routine StartLoadingProcess(bool caveChange);
    /// Adds to the loading bar while it is below `below`. Only the completion step sets it to 100.
    void AddToLoadingBar(float amount, float below = 100);

    const std::vector<std::string>& tempSaveFiles() const { return tempSaveFiles_; }
    const std::vector<std::string>& mainSaveFiles() const { return mainSaveFiles_; }
    bool MainFileExists(const std::string& name) const;

    void Awake() override;
    void Update() override;

private:
    void BuildFileSet();
    void RunState(int state, bool caveChange);
    void FinalCalls();
    void SetText(const char* text);

    std::vector<std::string> tempSaveFiles_;
    std::vector<std::string> mainSaveFiles_;
    bool isLoadingScreenActive = false;
};

} // namespace delvari
