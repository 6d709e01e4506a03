/*
 * Hands the save hub a reference to each part of the session it works with, in one plain pass that
 * copies pointers and neither creates, loads nor saves anything.
 */
#include "caves/hazards/CaveEventManager.h"
#include "save/SaveFileHandler.h"
#include "scene/session/SessionScene.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/ground/GroundInstantiator.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/museum/MuseumManager.h"
#include "session/pickups/GemDetector.h"
#include "session/pickups/GemSpawner.h"
#include "session/potions/PotionSpawner.h"
#include "session/settings/SettingsHandler.h"
#include "session/shop/ToolsBrain.h"
#include "session/stats/StatisticsHandler.h"
#include "session/streak/DailyStreakTracker.h"
#include "session/tnt/TNTHandler.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {

// Call it once the session's parts are all built, since it copies the pointers as they stand: a
// part put in the scene later stays unknown to the hub, and a null one is passed on as null
// without complaint. The scene is const, yet the hub it points to is changed.
void WireSessionSaveHub(const SessionScene& scene, CaveEventManager& hazards) {
    // The hub itself is the one pointer followed here, so it must exist.
    SaveFileHandler& hub = *scene.hub;
    hub._gemSpawner = scene.gems;
    hub._groundComponent = scene.ground;
    hub._coinHandler = scene.coins;
    hub._camHandler = scene.cameraMover;
    hub._textUpdater = scene.texts;
    hub._levelHandler = scene.levels;
    hub._museumHandler = scene.museum;
    hub._settingsHandler = scene.settings;
    hub._statistics = scene.stats;
    hub._tntHandler = scene.tnt;
    hub._potionSpawner = scene.potions;
    hub._tools = scene.tools;
    hub._treasureHuntHandler = scene.treasure;
    hub._missionController = scene.missions;
    hub._homeBaseHandler = scene.homeBase;
    hub._oxygenHandler = scene.oxygen;
    hub._doubleXPComponent = scene.doubleXp;
    hub._dailyStreaks = scene.streak;
    // Comes as an argument of its own, by reference, so unlike the scene's pointers it cannot be
    // null.
    hub._caveEventManager = &hazards;
    hub._sessionHandler = scene.session;
    hub._tutHandler = scene.tutorial;
    hub._gemDetector = scene.gemDetector;
}

} // namespace delvari
