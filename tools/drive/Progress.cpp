// What the player has, read from the components of the running game, in whichever loop's stage they stand:
// apart from the save hub's references, so that a hub that misses a part does not hide what it loses.
#include "drive/Progress.h"

#include "caves/CaveHandler.h"
#include "caves/CaveUnlock.h"
#include "classic/CaveUnlocking.h"
#include "classic/GameManager.h"
#include "classic/GemSpawning.h"
#include "classic/PickaxeSkinManager.h"
#include "platform/core/World.h"
#include "save/SaveFileHandler.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/museum/MuseumManager.h"
#include "session/shop/ToolsBrain.h"
#include "session/streak/DailyStreakTracker.h"
#include "session/tutorial/TutorialHandler.h"

#include <chrono>
#include <cmath>
#include <ctime>

using delvari::classic::CaveUnlocking;
using delvari::classic::GameManager;
using delvari::classic::GemSpawning;
using delvari::classic::PickaxeSkinManager;

namespace delvari {
namespace {

using Json = nlohmann::json;

double Seconds(pf::WallTime t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }

/// The local calendar day of `t`, counted from 1970-01-01.
int LocalDayNumber(pf::WallTime t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::chrono::year_month_day day{std::chrono::year(local.tm_year + 1900),
                                          std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                          std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return std::chrono::sys_days(day).time_since_epoch().count();
}

/// The level and experience once the level-ups that the experience already pays for have come: the bar
/// brings them a little after a gain, and after a launch again.
Json Levels(const LevelHandler& levels) {
    long long xp = levels.xp;
    int level = levels.playerLevel(), requirement = levels.xpForNextLevel;
    while (requirement > 0 && xp >= requirement) {
        xp -= requirement;
        requirement = LevelHandler::NextRequirement(requirement, ++level);
    }
    return {{"level", level}, {"xp", xp}};
}

Json Missions(const DailyMissionController& controller) {
    Json missions = Json::array();
    if (const DailyMissionManager* manager = controller.missionManager())
        for (int slot = 0; slot < DailyMissionManager::NumberOfDailyMissions; ++slot)
            missions.push_back({manager->GetMissionDetails(slot).first, manager->IsMissionCompleted(slot)});
    return missions;
}

/// The component of the scene, in whichever stage, running or suspended; one that is not there is
/// named among what could not be read.
template <class T> const T* Part(const pf::World& world, const char* name, Json& record) {
    const T* part = world.FindComponentIncludingSuspended<T>();
    if (!part) record["unread"].push_back(name);
    return part;
}

Json Mine(const pf::World& world, Json& record) {
    Json mine;
    // Rewards earned and not yet landed (a gem's or a mission's coin, a treasure's reward, a banked
    // pocket) are the player's already: counted where they are going.
    if (const auto* coins = Part<CoinHandler>(world, "CoinHandler", record)) {
        mine["bank"] = coins->SavedCoins();
        mine["pocket"] = coins->SavedPocketCoins();
    }
    if (const auto* levels = Part<LevelHandler>(world, "LevelHandler", record))
        mine["levels"] = Levels(*levels);
    if (const auto* brain = Part<ToolsBrain>(world, "ToolsBrain", record)) {
        mine["tools"] = Json::array();
        for (const auto& tool : brain->tools)
            if (tool.isBought) mine["tools"].push_back(tool.name);
    }
    if (const auto* museum = Part<MuseumManager>(world, "MuseumManager", record))
        mine["museum"] = museum->collectedItems;
    if (const auto* unlocks =
            Part<ConfirmationHandler_caveUnlock>(world, "ConfirmationHandler_caveUnlock", record))
        mine["caves"] = unlocks->cavesUnlocked;
    if (const auto* missions = Part<DailyMissionController>(world, "DailyMissionController", record)) {
        mine["missions"] = Missions(*missions);
        if (const DailyMissionManager* manager = missions->missionManager())
            record["missionsResetAt"] = Seconds(manager->nextResetTime);
    }
    if (const auto* streak = Part<DailyStreakTracker>(world, "DailyStreakTracker", record)) {
        mine["streak"] = streak->currentStreak;
        record["streakCountedOn"] = LocalDayNumber(streak->lastLoginDate);
    }
    if (const auto* caves = Part<CaveHandler>(world, "CaveHandler", record))
        mine["cave"] = caves->currentCave;
    const auto* base = Part<HomeBaseHandler>(world, "HomeBaseHandler", record);
    if (base && base->homeBase_byCave) {
        const pf::Vec3 at = base->homeBase_byCave->position();
        // Hundredths: the place is saved and restored as it is, and nearer than that is the same place.
        mine["homeBase"] = {std::round(at.x * 100) / 100, std::round(at.y * 100) / 100};
    }
    return mine;
}

Json Classic(const pf::World& world, Json& record) {
    Json classic = {{"upgrades",
                     {GameManager::luckLevel, GameManager::strengthLevel, GameManager::speedLevel,
                      GameManager::durabilityLevel, GameManager::flashlightLevel}}};
    // With the coins of its flights and of the chests taken and not yet opened.
    classic["coins"] = GameManager::SavedCoins();
    if (const auto* skins = Part<PickaxeSkinManager>(world, "PickaxeSkinManager", record)) {
        classic["skins"] = Json::array();
        for (const auto& skin : skins->skins)
            if (skin.isBought) classic["skins"].push_back(skin.name);
        classic["equipped"] = skins->equippedSkin;
    }
    if (const auto* spawner = Part<GemSpawning>(world, "GemSpawning", record))
        classic["cave"] = spawner->currentCaveID;
    if (const auto* unlocking = Part<CaveUnlocking>(world, "CaveUnlocking", record)) {
        classic["caves"] = Json::array();
        for (const auto& cave : unlocking->caves)
            if (cave.isUnlocked) classic["caves"].push_back(cave.caveName);
    }
    return classic;
}

} // namespace

Json RecordProgress(pf::World& world) {
    const pf::WallTime now = world.clock().Now();
    Json record = {
        {"at", Seconds(now)}, {"day", LocalDayNumber(now)}, {"tutorialOver", TutorialHandler::Finished()}};
    record["unread"] = Json::array();
    const auto* hub = Part<SaveFileHandler>(world, "SaveFileHandler", record);
    const auto* caves = world.FindComponentIncludingSuspended<CaveHandler>();
    record["changingCaves"] = (hub && hub->loadingSaveFile) || (caves && caves->ChangeRunning());
    record["mine"] = Mine(world, record);
    record["classic"] = Classic(world, record);
    return record;
}

} // namespace delvari
