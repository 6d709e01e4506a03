#pragma once
#include "platform/core/Component.h"
#include "session/pickups/ActiveGemData.h"

#include <map>
#include <string>
#include <vector>

namespace pf {
class Label;
}

namespace delvari {

class TutorialHandler;

class CaveEventManager;
class GemSpawner;
class GroundInstantiator;
class NotificationManager;
class PickaxeMover;
class RotButtonManager;
class SaveFileHandler;
class SessionHandler;
class SkinHandler;
class TNTHandler;

/// The current cave and the change to another: the old cave is saved, the level is cleared one object a
/// frame behind the loading screen, and the new cave is loaded with its own ground, pickups and hazards.
class CaveHandler : public pf::Component {
public:
    PF_NEEDS(fileAccess, groundComponent, gemComponent, pickaxeComponent, skinComponent, tntHandler,
             notifications, caveEvents, rotButManager, session, tutHandler, savingImage, cavePanel,
             cavesCoinsText, mainMenuCoinsText)
    /// Tags of what a cave change clears, in the order it clears them.
    static const std::vector<std::string>& ResetTags();
    /// The cave's last gem; the reset takes it too, with its party.
    static constexpr const char* finalGemTag = "FinalGem";

    pf::Ref<SaveFileHandler> fileAccess;
    pf::Ref<GroundInstantiator> groundComponent;
    pf::Ref<GemSpawner> gemComponent;
    pf::Ref<PickaxeMover> pickaxeComponent;
    pf::Ref<SkinHandler> skinComponent;
    pf::Ref<TNTHandler> tntHandler;
    pf::Ref<NotificationManager> notifications;
    pf::Ref<CaveEventManager> caveEvents;
    pf::Ref<RotButtonManager> rotButManager;
    pf::Ref<SessionHandler> session;
    pf::Ref<TutorialHandler> tutHandler;                ///< Its new-cave pointers end with a cave change.
    std::vector<ActiveGemData> activeGemData_byCave;    ///< The current cave's placed pickups in order.
    std::vector<pf::Ref<pf::Object>> allGrounds_byCave; ///< The current cave's ground chunks in order.
    int totalCaves = 0;                                 ///< Set at start-up from the number of cave skins.
    bool changingCaves = false;                         ///< A cave change runs, until the camera arrives.
    pf::Ref<pf::Object> savingImage;
    pf::Ref<pf::Object> cavePanel;
    bool tntWasActiveAtCaveChange = false;
    pf::Ref<pf::Label> cavesCoinsText, mainMenuCoinsText;
    /// The current cave. It is changed by `SetCurrentCave` (the restore and the cave buttons) and by the
    /// change itself, once the old cave is saved.
    int currentCave = 0;

    /// Starts a change to `caveNumber` with its looks, or refuses it with a pop-up.
    void ChangeCave(int caveNumber);
    /// The rules of choosing a cave: while loading it is taken as it is; otherwise it starts a change, or
    /// is refused while a save runs or when it is the current cave.
    void SetCurrentCave(int value);
    /// The short name of a cave by its number; an error for a number that is no cave.
    std::string ReturnSkinShortNameFromCaveNumber(int caveNumber) const;
    /// Applies the three looks of a cave.
    void ApplyLooks(int caveNumber);
    /// Sorts the scene's active objects into the buckets of `ResetTags`.
    void CategorizeGameObjects();
    std::vector<pf::Ref<pf::Object>> GetGameObjectsWithTag(const std::string& tag) const;
    /// Whether a change is under way, from the press until the new cave is loaded.
    bool ChangeRunning() const { return coroutineRunningForCaveChange || changingCaves; }

    void Update() override;

private:
    pf::Routine ChangeCavesProcess(int value);
    /// Puts the player back where the change began after the old cave could not be saved.
    void CallOffChange(int oldCave, float fontSize);
    pf::Routine ResetLevel();
    bool LoadingShown() const;
    void AddToBar(float amount, float below);
    void Notify(const std::string& text, float seconds);

    bool coroutineRunningForCaveChange = false;
    std::map<std::string, std::vector<pf::Ref<pf::Object>>> taggedObjects;
};

/// A button of the caves menu: it changes to its cave from the home base, and says why not elsewhere.
class CaveSelectionButton : public pf::Component {
public:
    PF_NEEDS(caveComponent, notifications, sessionHandler)
    pf::Ref<CaveHandler> caveComponent;
    pf::Ref<NotificationManager> notifications;
    pf::Ref<SessionHandler> sessionHandler;
    int caveNumber = 0;

    void OnButtonPress();
    void Start() override;
};

} // namespace delvari
