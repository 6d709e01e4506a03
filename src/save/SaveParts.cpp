#include "save/SaveParts.h"

#include "caves/CaveHandler.h"
#include "caves/CaveUnlock.h"
#include "caves/hazards/CaveEventManager.h"
#include "save/SaveFileHandler.h"
#include "save/SessionSnapshot.h"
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
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/pickups/GemDetector.h"
#include "session/pickups/GemSpawner.h"
#include "session/potions/PotionSpawner.h"
#include "session/services/AdManager.h"
#include "session/services/AnalyticsHandler.h"
#include "session/settings/SettingsHandler.h"
#include "session/settings/SoundMusicHandler.h"
#include "session/shop/ToolsBrain.h"
#include "session/stats/StatisticsHandler.h"
#include "session/streak/DailyStreakTracker.h"
#include "session/tnt/TNTHandler.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <utility>

namespace delvari {

SaveParts SaveParts::Of(const SaveFileHandler& hub) {
    SaveParts parts;
    parts.caves = hub._caveHandler.get();
    parts.ground = hub._groundComponent.get();
    parts.spawner = hub._gemSpawner.get();
    parts.gemDetector = hub._gemDetector.get();
    parts.camera = hub._camHandler.get();
    parts.homeBase = hub._homeBaseHandler.get();
    parts.coins = hub._coinHandler.get();
    parts.oxygen = hub._oxygenHandler.get();
    parts.levels = hub._levelHandler.get();
    parts.properties = hub._pickProperties.get();
    parts.session = hub._sessionHandler.get();
    parts.tools = hub._tools.get();
    parts.tnt = hub._tntHandler.get();
    parts.statistics = hub._statistics.get();
    parts.museum = hub._museumHandler.get();
    parts.missions = hub._missionController.get();
    parts.streak = hub._dailyStreaks.get();
    parts.potions = hub._potionSpawner.get();
    parts.doubleXP = hub._doubleXPComponent.get();
    parts.treasure = hub._treasureHuntHandler.get();
    parts.hazards = hub._caveEventManager.get();
    parts.unlocks = hub._confirmationHandlerCavesUnlock.get();
    parts.settings = hub._settingsHandler.get();
    parts.sound = hub._soundMusicHandler.get();
    parts.tutorial = hub._tutHandler.get();
    parts.texts = hub._textUpdater.get();
    parts.ads = hub._adManager.get();
    parts.analytics = hub._analyticsHandler.get();
    return parts;
}

std::string_view SaveParts::Missing() const {
    const std::pair<const void*, std::string_view> all[] = {{caves, "CaveHandler"},
                                                            {ground, "GroundInstantiator"},
                                                            {spawner, "GemSpawner"},
                                                            {gemDetector, "GemDetector"},
                                                            {camera, "CameraMover"},
                                                            {homeBase, "HomeBaseHandler"},
                                                            {coins, "CoinHandler"},
                                                            {oxygen, "OxygenHandler"},
                                                            {levels, "LevelHandler"},
                                                            {properties, "PickaxePropertiesHandler"},
                                                            {session, "SessionHandler"},
                                                            {tools, "ToolsBrain"},
                                                            {tnt, "TNTHandler"},
                                                            {statistics, "StatisticsHandler"},
                                                            {museum, "MuseumManager"},
                                                            {missions, "DailyMissionController"},
                                                            {streak, "DailyStreakTracker"},
                                                            {potions, "PotionSpawner"},
                                                            {doubleXP, "DoubleXPComponent"},
                                                            {treasure, "TreasureHuntHandler"},
                                                            {hazards, "CaveEventManager"},
                                                            {unlocks, "ConfirmationHandler_caveUnlock"},
                                                            {settings, "SettingsHandler"},
                                                            {sound, "SoundMusicHandler"},
                                                            {tutorial, "TutorialHandler"},
                                                            {texts, "UITextUpdater"},
                                                            {ads, "AdManager"},
                                                            {analytics, "AnalyticsHandler"}};
    for (const auto& [part, name] : all)
        if (!part) return name;
    return {};
}

pf::Object* SaveParts::Pickaxe() const { return camera ? camera->pickaxe.get() : nullptr; }

pf::Vec3 SaveParts::HomeBasePosition() const {
    if (homeBase && homeBase->homeBase_byCave) return homeBase->homeBase_byCave->position();
    return camera ? camera->homeBasePosition : pf::Vec3{0};
}

void SaveParts::MoveHomeBase(pf::Vec3 at) const {
    if (homeBase && homeBase->homeBase_byCave) homeBase->homeBase_byCave->SetPosition(at);
    if (camera) camera->homeBasePosition = at;
}

int SaveParts::Caves() const {
    return caves && caves->totalCaves > 0 ? caves->totalCaves : SessionSnapshot::freshCaves;
}

} // namespace delvari
