/*
 * Builds the main scene in an order that its pointers dictate. The managers that both loops use
 * come first, then the loading screen, the running session loop and the suspended classic loop,
 * each on its own stage. The pop-ups follow, since they take objects from both loops. SessionScene
 * and ClassicScene carry the pointers from step to step, so a call moved earlier may read one that
 * is not set yet.
 */
#include "caves/CaveHandler.h"
#include "caves/CaveUnlock.h"
#include "caves/SkinHandler.h"
#include "caves/hazards/CaveEventManager.h"
#include "classic/CaveUnlocking.h"
#include "classic/PickaxeMoving.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "save/LoadingPercentage.h"
#include "save/SaveFileHandler.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/caves/Caves.h"
#include "scene/classic/ClassicScene.h"
#include "scene/panels/Panels.h"
#include "scene/services/ServicePanels.h"
#include "scene/session/SessionScene.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/hud/MenuButtonManager.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/hud/NotificationManager.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/settings/SoundMusicHandler.h"
#include "session/shop/ConfirmationHandler_buyTools.h"
#include "session/shop/ToolsBrain.h"
#include "session/tnt/TNTHandler.h"

namespace delvari {
namespace {

/// One of the two loops: a stage with its camera rig and its interface canvas.
LoopScene BuildLoop(pf::World& world, const std::string& name, bool suspended) {
    auto& root = world.Create(name);
    auto& stage = world.CreateStage(name, root);
    stage.SetSuspended(suspended);
    auto& rig = world.Create("CameraRig", &root);
    auto& cameraObject = world.Create("Main Camera", &rig);
    auto& camera = cameraObject.Add<pf::Camera>();
    camera.background = theme::night;
    // Relative to the rig: moving the rig carries the camera along, still 10 units back on z.
    cameraObject.localPosition = {0, 0, -10};
    auto& canvas = theme::MakeCanvas(world, &root, name + "Canvas");
    // Fills five of the six fields; `hub` stays null until the caller sets it.
    return {&world, &root, &canvas.object(), &rig, &camera};
}

// Works in two passes: every Build call runs before the first Wire call, so a wiring step can
// reach parts from any builder, whichever came first.
SessionScene BuildSession(pf::World& world, pf::Object& loadingScreen, SaveFileHandler& hub,
                          CaveHandler& caves) {
    LoopScene session = BuildLoop(world, "Session", false);
    session.hub = &hub;
    auto& managers = world.Create("SessionManagers", session.root);
    auto& menus = managers.Add<MenuScreenActivationDetector>();
    menus.panel_Loading = &loadingScreen;
    auto& buttons = managers.Add<MenuButtonManager>();

    // Copies the loop's pointers, so the hub has to be in `session` by now; setting it there later
    // would not reach `scene`.
    SessionScene scene{session};
    scene.caves = &caves;
    // Read once, here: BuildMainScene must have set `caveEvents` before it calls this.
    scene.hazards = caves.caveEvents.get();
    scene.menus = &menus;
    scene.loadingScreen = &loadingScreen;
    BuildSessionCamera(scene);
    BuildSessionGround(scene);
    BuildSessionPickaxe(scene);
    BuildSessionHud(scene);
    BuildSessionGems(scene);
    BuildSessionDive(scene);
    BuildSessionPotions(scene);
    BuildSessionTreasure(scene);
    BuildSessionShop(scene);
    BuildSessionCaves(scene);
    BuildSessionUpgrades(scene);
    BuildSessionStats(scene);
    BuildSessionMuseum(scene);
    BuildSessionMissions(scene);
    BuildSessionStreak(scene);
    BuildSessionSettings(scene);
    BuildSessionMusic(scene);
    BuildSessionTutorial(scene);
    WireSessionCamera(scene);
    WireSessionGround(scene);
    WireSessionPickaxe(scene);
    WireSessionHud(scene);
    WireSessionGems(scene);
    WireSessionDive(scene);
    WireSessionShop(scene);
    WireSessionCaves(scene);
    WireSessionStats(scene);
    WireSessionMuseum(scene);
    WireSessionMissions(scene);
    WireSessionStreak(scene);
    WireSessionPotions(scene);
    WireSessionTreasure(scene);
    WireSessionTutorial(scene);
    WireSessionSettings(scene);
    WireSessionMusic(scene);
    // The buttons were added before the pickaxe was built, so they get it at the end.
    buttons.pickaxe = scene.pickaxe;
    return scene;
}

void BuildClassic(ClassicScene& classic, SessionScene& session) {
    LoopScene loop = BuildLoop(*classic.world, "Classic", true);
    loop.hub = classic.hub;
    // Replaces only the LoopScene part and keeps what was set before, such as the skins. It
    // overwrites the hub too, which is why the line above first copies it into `loop`.
    static_cast<LoopScene&>(classic) = loop;
    classic.settings = session.settings;
    BuildClassicStage(classic);
    BuildClassicPickups(classic);
    BuildClassicHud(classic);
    BuildClassicUpgrades(classic);
    BuildClassicSkins(classic);
    BuildClassicCaves(classic);
    BuildClassicMenu(classic);
    BuildClassicHints(classic);
    BuildLoopSwitch(classic, session);
}

/// The pop-ups stand on the top canvas, built after the loops they serve.
void WireNotifications(const SessionScene& session, NotificationManager& notifications) {
    // Each pointer on the way is followed unchecked, so the session must be fully built, down to
    // the tools' confirmation screen.
    session.session->notifications = &notifications;
    session.homeBase->notifications = &notifications;
    session.tnt->notifications = &notifications;
    session.tools->confirmationScreen->notifications = &notifications;
    WireCaveNotifications(session, notifications);
}

} // namespace

void BuildMainScene(pf::World& world) {
    auto& managers = world.Create("GameManagers");
    auto& caves = managers.Add<CaveHandler>();
    managers.SetTag("caveHandler");
    auto& skinsObject = world.Create("SkinHandler", &managers);
    skinsObject.SetTag("skinHandler");
    auto& skins = skinsObject.Add<SkinHandler>();
    BuildCaveLooks(skins);

    auto& top = theme::MakeCanvas(world, nullptr, "TopCanvas").object();
    auto& hub = managers.Add<SaveFileHandler>();
    auto& percentage = managers.Add<LoadingPercentage>();
    percentage.caveHandler = &caves;
    caves.fileAccess = &hub;
    caves.skinComponent = &skins;
    caves.caveEvents = &BuildCaveEvents(world, managers);

    // Only the world and the hub are known yet: BuildClassicManagers runs while the root, canvas
    // and camera are still null, and BuildClassic fills those in later.
    ClassicScene classic{{.world = &world, .hub = &hub}};
    classic.skins = &skins;
    BuildClassicManagers(classic);
    const LoadingScreenParts loading = BuildLoadingScreen(top, hub, percentage);
    SessionScene session = BuildSession(world, *loading.screen, hub, caves);
    BuildClassic(classic, session);
    auto& notices = BuildNotifications(top);
    // Needs the pickaxes of both loops, so it can't move above BuildClassic.
    notices.keepClearOf.emplace_back(&session.pickaxe->object());
    notices.keepClearOf.emplace_back(&classic.pickaxe->object());
    WireNotifications(session, notices);
    session.skins = &skins;
    // The sound is set only after BuildSession has returned, so its wiring is a step of its own
    // here and not one of the Wire calls in there.
    session.sound = &BuildServices(world);
    WireSessionSound(session);
    // Comes after the skins and the sound are set, so the hub is handed a session that has them.
    hub.Wire(session, loading);
    WireClassicOutside(classic, *caves.caveEvents, notices);
}

} // namespace delvari
