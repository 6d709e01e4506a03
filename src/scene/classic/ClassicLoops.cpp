// The way between the two loops: one runs while the other stands still where it was.
#include "caves/CaveHandler.h"
#include "caves/SkinHandler.h"
#include "classic/GameManager.h"
#include "classic/GemSpawning.h"
#include "classic/GroundManager.h"
#include "classic/PickaxeMoving.h"
#include "classic/PickaxeSkinManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "save/SaveFileHandler.h"
#include "scene/classic/ClassicScene.h"
#include "scene/session/SessionScene.h"
#include "session/ground/BrkCameraShake.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/shop/SkinsButton_UI.h"
#include "session/shop/ToolsBrain.h"

using delvari::classic::GameManager;
using delvari::classic::GemSpawning;
using delvari::classic::GroundManager;

namespace delvari {
namespace {

/// Switches the running loop: saves the session before it stands still, and dresses the shared cave
/// looks in the loop that runs.
class LoopSwitch : public pf::Component {
public:
    PF_NEEDS(sessionRoot, classicRoot, hub, caves, skins, gems, ground, menu, skinShop, classicCamera)
    pf::Ref<pf::Object> sessionRoot, classicRoot;
    pf::Ref<SaveFileHandler> hub;
    pf::Ref<CaveHandler> caves;
    pf::Ref<SkinHandler> skins;
    pf::Ref<GemSpawning> gems;
    pf::Ref<GroundManager> ground;
    pf::Ref<pf::Object> menu, skinShop;
    pf::Ref<pf::Object> classicCamera;

    void ToClassic(bool toSkins) {
        hub->SaveStuff();
        sessionRoot->stage().SetSuspended(true);
        classicRoot->stage().SetSuspended(false);
        // The shake draws its own noise from the game's chance, so it comes with the first visit: until
        // then the session plays exactly as it would alone.
        if (!classicCamera->Get<BrkCameraShake>()) classicCamera->Add<BrkCameraShake>();
        gems->SetCaveSkin(gems->currentCaveID);
        ground->Redress(); // the classic chunks already laid take the classic cave's looks
        if (!GameManager::ingame) menu->SetActive(true);
        if (toSkins) skinShop->SetActive(true);
    }

    void ToSession() {
        if (GameManager::ingame) return;
        classicRoot->stage().SetSuspended(true);
        sessionRoot->stage().SetSuspended(false);
        const std::string name = caves->ReturnSkinShortNameFromCaveNumber(caves->currentCave);
        skins->SetCurrentCaveSkin("Cave_" + name);
        skins->SetCurrentBackground("Background_" + name);
        skins->SetCurrentRockbitSkin("Rockbit_" + name);
    }
};

} // namespace

void BuildLoopSwitch(ClassicScene& classic, SessionScene& session) {
    auto& loops = classic.world->Create("LoopSwitch").Add<LoopSwitch>();
    loops.sessionRoot = session.root;
    loops.classicRoot = classic.root;
    loops.hub = classic.hub;
    loops.caves = session.caves;
    loops.skins = classic.skins;
    loops.gems = classic.gems;
    loops.ground = classic.game->groundManager;
    loops.menu = classic.menu;
    loops.skinShop = classic.skinsPanel;
    loops.classicCamera = &classic.camera->object();
    const pf::Ref<LoopSwitch> ref = &loops;
    auto& toClassic =
        AddMenuBarButton(session, MenuBarButton::Classic, "icons/classic", [ref] { ref->ToClassic(false); });
    auto& toSkins =
        AddMenuBarButton(session, MenuBarButton::Skins, "icons/skins", [ref] { ref->ToClassic(true); });
    auto& gate = *session.tools->object().Get<SkinsButton_UI>();
    gate.classicButton_UI = &toClassic.object();
    gate.skinsButton_UI = &toSkins.object();
    classic.menu->Find("Card/backToMineButton")->Get<pf::Button>()->onClick.Add([ref] { ref->ToSession(); });
    // Both pickaxes wear the skin.
    classic.skinShop->sessionPickaxeSpriteRenderer =
        session.pickaxe->object().Find("PickaxeSprite/Head")->Get<pf::SpriteRenderer>();
}

} // namespace delvari
