#include "save/SaveParts.h"

#include "caves/CaveHandler.h"
#include "caves/CaveUnlock.h"
#include "caves/hazards/CaveEventManager.h"
#include "platform/core/World.h"
#include "save/SaveFileHandler.h"
#include "save/SessionSnapshot.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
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
#include "session/settings/SettingsHandler.h"
#include "session/settings/SoundMusicHandler.h"
#include "session/shop/ToolsBrain.h"
#include "session/stats/StatisticsHandler.h"
#include "session/streak/DailyStreakTracker.h"
#include "session/tnt/TNTHandler.h"
#include "session/treasure/TreasureHuntHandler.h"

namespace delvari {

SaveParts SaveParts::Of(const SaveFileHandler& hub) {
    const pf::World& world = hub.world();
    SaveParts parts;
    parts.caves = hub._caveHandler ? hub._caveHandler.get() : world.FindComponent<CaveHandler>();
    parts.ground =
        hub._groundComponent ? hub._groundComponent.get() : world.FindComponent<GroundInstantiator>();
    parts.spawner = hub._gemSpawner ? hub._gemSpawner.get() : world.FindComponent<GemSpawner>();
    parts.gemDetector = world.FindComponent<GemDetector>();
    parts.camera = world.FindComponent<CameraMover>();
    parts.homeBase = world.FindComponent<HomeBaseHandler>();
    parts.coins = world.FindComponent<CoinHandler>();
    parts.oxygen = world.FindComponent<OxygenHandler>();
    parts.levels = world.FindComponent<LevelHandler>();
    parts.properties = world.FindComponent<PickaxePropertiesHandler>();
    parts.session = world.FindComponent<SessionHandler>();
    parts.tools = world.FindComponent<ToolsBrain>();
    parts.tnt = world.FindComponent<TNTHandler>();
    parts.statistics = StatisticsHandler::Find(world);
    parts.museum = MuseumManager::Find(world);
    parts.missions = DailyMissionController::Find(world);
    parts.streak = world.FindComponent<DailyStreakTracker>();
    parts.potions = world.FindComponent<PotionSpawner>();
    parts.doubleXP = world.FindComponent<DoubleXPComponent>();
    parts.treasure = world.FindComponent<TreasureHuntHandler>();
    parts.hazards = world.FindComponent<CaveEventManager>();
    parts.unlocks = world.FindComponent<ConfirmationHandler_caveUnlock>();
    parts.settings = world.FindComponent<SettingsHandler>();
    parts.sound = world.FindComponent<SoundMusicHandler>();
    return parts;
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
