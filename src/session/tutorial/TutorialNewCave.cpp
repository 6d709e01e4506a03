// The new-cave prompt: after the level-up that opens the second cave, it points the player at the caves
// menu once the game is quiet.
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "save/SaveFileHandler.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/ground/GroundInstantiator.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/pickups/GemDetector.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {

namespace {

constexpr float promptDelay = 1;
constexpr float besideTheBase = 1; ///< Where the pickaxe waits, right of the base.

} // namespace

bool TutorialHandler::QuietForNewCavePrompt() const {
    const bool gemShown = !levelHandler || levelHandler->gemFoundAnimationOver;
    const bool coinsLanded = !gemDetector || gemDetector->finishedAnimatingTweenedPocketCoins;
    const bool menus = menuScreen->MenuActive();
    // Not over the level-up panel, nor just before it comes.
    const bool levelUp =
        levelHandler && (pf::ShownSelf(levelHandler->levelUp_Panel) || levelHandler->shouldFillProgressBar ||
                         levelHandler->waitingToShowLevelUpScreen);
    const bool saving = fileAccess->SaveInProgress();
    // Nor over the other panels that come on their own: the day's streak and a treasure's.
    const bool hunt = menuScreen && (pf::ShownSelf(menuScreen->panel_treasureStarted) ||
                                     pf::ShownSelf(menuScreen->panel_dailyStreaks) ||
                                     pf::ShownSelf(menuScreen->panel_treasureFound));
    return gemShown && coinsLanded && !menus && !levelUp && !saving && !pf::ShownSelf(upgrades_tutText) &&
           !hunt;
}

pf::Routine TutorialHandler::ShowNewCaveUnlockedPanel() {
    co_await pf::Seconds(promptDelay);
    co_await pf::WaitUntil([this] { return QuietForNewCavePrompt(); });
    tut_blockMoving = true;
    for (auto* o : {&tut_newCaveUnlocked_panel, &shadowNewCave, &shadowNewCave_2})
        pf::SetShown(*o, true);
}

bool TutorialHandler::NewCavePromptShown() const { return pf::ShownSelf(tut_newCaveUnlocked_panel); }

bool TutorialHandler::NewCaveMenuShown() const {
    return !newCave_tutGameObjects.empty() && pf::ShownSelf(newCave_tutGameObjects.front());
}

void TutorialHandler::TappedOpenCaves() {
    if (!NewCavePromptShown()) return;
    const pf::Vec3 base = homeBase->HomeBasePosition();
    pickaxe->SetPosition({base.x + besideTheBase, base.y, base.z});
    pickaxe->Teleported();
    // Beside the base may be rock: the base was set down where its own pocket was freed.
    ground->StampPocket(pf::Vec2(pickaxe->position()));
    if (auto* camera = pf::Camera::Main(world()); camera && camera->object().parent()) {
        pf::Object& rig = *camera->object().parent();
        rig.SetPosition({pickaxe->position().x, rig.position().y, rig.position().z});
        rig.Teleported();
    }
    coins->AddCoins(1);
    for (auto* o : {&shadowNewCave, &shadowNewCave_2, &tut_newCaveUnlocked_panel})
        pf::SetShown(*o, false);
    for (auto& o : newCave_tutGameObjects)
        pf::SetShown(o, true);
    tut_blockMoving = false;
}

void TutorialHandler::EndNewCaveTut() {
    if (!NewCaveMenuShown()) return;
    for (auto& o : newCave_tutGameObjects)
        pf::SetShown(o, false);
}

} // namespace delvari
