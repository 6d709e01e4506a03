/*
 * Changes the state of one feature after another in a single running game, saves it, ends it and
 * launches it again, then checks that every feature looks as it did. A table pairs each change
 * with a look that turns the state into text, so that values from two processes' worth of objects
 * can be compared as strings. The whole round is played twice, once with the synchronous save and
 * once with the autosave. Counters held in static members would outlive the game, so they are
 * spoiled between the kill and the launch.
 */
#include "AutosavePlay.h"

#include "platform/core/World.h"
#include "platform/storage/References.h"
#include "platform/ui/Label.h"
#include "session/camera/CameraMover.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/missions/DailyMissionController.h"
#include "session/museum/MuseumManager.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/potions/PotionSpawner.h"
#include "session/shop/ToolsBrain.h"
#include "session/stats/StatisticsHandler.h"
#include "session/streak/DailyStreakTracker.h"
#include "session/tnt/TNTHandler.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace delvari::testing {
namespace {

constexpr int day = 24 * 60 * 60;

/// One feature whose state must survive a quit and a launch: how play changes it, and how it looks.
struct Feature {
    const char* name;
    std::function<void(SavePlay&)> change;
    std::function<std::string(SavePlay&)> look;
};

// Names an object by its path in the scene, because its address means nothing after the next
// launch. A null pointer gives "-", so a reference that was lost on the way reads differently from
// one that was restored.
std::string PathOf(SavePlay& game, const pf::Object* object) {
    return object ? pf::ScenePaths(game.game->world()).nameOf(*object) : "-";
}

// The checkbox, price tag and price text are part of the look, so a tool whose flags come back but
// whose references lead to other objects still fails.
std::string LookAtTools(SavePlay& game) {
    std::string seen;
    for (const auto& tool : game.Find<ToolsBrain>().tools)
        seen += fmt::format("{} {} {} {} {} {};", tool.name, tool.isBought, tool.isEquipped,
                            PathOf(game, tool.checkbox_On.get()), PathOf(game, tool.priceTag.get()),
                            PathOf(game, tool.toolPriceText ? &tool.toolPriceText->object() : nullptr));
    return seen;
}

// The reset time goes in as its raw count, without rounding: a launch that draws the missions
// again or moves the reset shows up here.
std::string LookAtMissions(SavePlay& game) {
    auto* controller = DailyMissionController::Find(game.game->world());
    const DailyMissionManager& m = *controller->missionManager();
    std::string seen = fmt::format("refresh {} recent {} ", controller->canRefreshMission,
                                   fmt::join(m.recentMissionIndices, ","));
    for (int slot = 0; slot < DailyMissionManager::NumberOfDailyMissions; ++slot)
        seen += fmt::format("{} {};", m.GetMissionDetails(slot).first, m.IsMissionCompleted(slot));
    return seen + fmt::format("reset {}", m.nextResetTime.time_since_epoch().count());
}

/// The streak panel stands every bonus clock, so that what is looked at now is what a save takes frames
/// later; the next launch has no panel open, and its looks round away the frames after loading.
void StandClocks(SavePlay& game) {
    game.Find<MenuScreenActivationDetector>().panel_dailyStreaks->SetActive(true);
}

// The timers are rounded to whole numbers, since a launch runs some frames before the second look:
// 12.3 and 11.8 both read 12.
std::string LookAtPotions(SavePlay& g) {
    const auto& p = g.Find<PotionSpawner>();
    return fmt::format("{} {} {} {} {} {} {} {} look {}", p.superMode, std::lround(p.superModeTimer),
                       std::lround(p.timeTillPotion), p.temp_luckLevel, p.temp_speedLevel,
                       p.temp_strengthLevel, p.temp_durabilityLevel, p.temp_flashlightLevel,
                       p.superParticles->activeSelf());
}

// Only the wait needs correcting for the time between the two games. If it stood at 100 and the
// cave was then left for 3600 s, it comes back as 3700, and taking off the 3600 gives 100 again.
std::string LookAtHunt(SavePlay& g) {
    const auto& hunt = g.Find<TreasureHuntHandler>();
    // The wait goes on while the cave is left: take off the time since its last visit.
    const double away = std::chrono::duration<double>(g.hub().timeSinceLastCaveVisit).count();
    return fmt::format("{} {:.2f} {} {} chest {:.2f} wait {}", hunt.searchingForTreasures_byCave,
                       hunt.targetTreasureSpawn_byCave, hunt.countDownTimerForNextHunt_byCave,
                       hunt.randomTreasureIndex_byCave,
                       hunt.active_treasure ? hunt.active_treasure->position().x : -1.f,
                       std::lround(hunt.timePassedSinceLastHunt_byCave - away));
}

using S = StatisticsHandler;

// The rows share one game, and each look is recorded right after its own change but compared only
// after the launch. A row must therefore leave alone what the looks of the rows before it read, or
// those fail although the save is right.
const Feature features[] = {
    // First: the day it moves to is the one the next launch happens on, and the missions draw anew at
    // its midnight before the others change theirs.
    {"streak",
     [](SavePlay& g) {
         g.Ok("clock " + std::to_string(day));
         g.Find<DailyStreakTracker>().UpdateStreakManually();
         g.Ok("step 5");
     },
     [](SavePlay& g) {
         const auto& streak = g.Find<DailyStreakTracker>();
         return fmt::format("{} {}", streak.currentStreak, streak.lastLoginDate.time_since_epoch().count());
     }},
    {"tools",
     [](SavePlay& g) {
         auto& brain = g.Find<ToolsBrain>();
         // Pays for both purchases below; the balance itself is not part of this row's look.
         g.coins().SetCoins(50'000'000);
         brain.BuyTool(brain.tools.front().name);
         brain.BuyTool(brain.tools.back().name);
         brain.Equiptool(brain.tools.back().name);
     },
     LookAtTools},
    {"tnt",
     [](SavePlay& g) {
         const pf::Vec3 at = g.Find<CameraMover>().pickaxe->position();
         g.Find<TNTHandler>().SpawnTNT(at.x + 1, at.y, at.z);
     },
     [](SavePlay& g) {
         const auto& tnt = g.Find<TNTHandler>();
         return fmt::format("{} {}", tnt.tntIsActive, static_cast<bool>(tnt.active_TNT));
     }},
    {"statistics",
     [](SavePlay& g) {
         auto& stats = *S::Find(g.game->world());
         // Unequal amounts, three shop clicks against one for the credits, make two counters
         // swapped in the file show as a difference.
         for (int i = 0; i < 3; ++i)
             stats.ClickedOnMenuButton_Shop();
         stats.ClickedOnMenuButton_Credits();
         stats.PocketCoinsRose(321);
         S::Add(S::stats_spentCoins_upgrades, 999);
     },
     [](SavePlay& g) {
         const auto& stats = *S::Find(g.game->world());
         return fmt::format("{} {} {} {} [{}] {}", S::stats_menuClicks_visitedShopMenu,
                            S::stats_menuClicks_visitedCreditsMenu, S::stats_spentCoins_upgrades,
                            stats.stats_totalPocketCoinsCollected,
                            fmt::join(S::stats_pocketCoinsCollectedPerCave, ","),
                            S::stats_miningTimePerCave.size());
     }},
    {"museum",
     [](SavePlay& g) {
         auto& museum = *MuseumManager::Find(g.game->world());
         // Counted twice against once for Quartz, so the counts have to survive and not just the
         // names of the items.
         museum.CountItem("Opal");
         museum.CountItem("Opal");
         museum.CountItem("Quartz");
     },
     [](SavePlay& g) {
         std::string seen;
         for (const auto& [item, count] : MuseumManager::Find(g.game->world())->collectedItems)
             seen += fmt::format("{}={};", item, count);
         return seen;
     }},
    {"missions",
     [](SavePlay& g) {
         auto* controller = DailyMissionController::Find(g.game->world());
         controller->RefreshMissionAfterAd(1);
         auto& manager = *controller->missionManager();
         // Loads slot 0 under the name it already has, so the drawn mission stays, while slot 1
         // has just been refreshed: the look covers both kinds of change.
         manager.LoadMission(0, manager.GetMissionDetails(0).first, true);
     },
     LookAtMissions},
    {"tutorial gems",
     [](SavePlay&) {
         const int step = TutorialHandler::tut_currentStep;
         TutorialHandler::tut_currentStep = 12; // the step that counts the gems brought home
         for (int i = 0; i < 3; ++i)
             TutorialHandler::CountGem();
         // The step is static and shared, so left at 12 it would go with the game into the rows
         // that follow and into the save.
         TutorialHandler::tut_currentStep = step;
     },
     [](SavePlay&) { return std::to_string(TutorialHandler::tutGemsCollected); }},
    {"double experience",
     [](SavePlay& g) {
         g.Find<DoubleXPComponent>().FinishedWatchingAd_doubleXP();
         // Runs the bonus for a hundred frames, so that a time already begun has to come back,
         // before the clocks are stood still.
         g.Ok("step 100");
         StandClocks(g);
     },
     [](SavePlay& g) {
         const auto& bonus = g.Find<DoubleXPComponent>();
         return fmt::format("{} {}", bonus.doubleXP_activated, std::lround(bonus.doubleXP_time_passed));
     }},
    {"super mode",
     [](SavePlay& g) {
         auto& pickaxe = g.Find<PickaxePropertiesHandler>(); // upgraded before, so that super mode keeps them
         // Five different levels, so that two of them exchanged on the way through the file cannot
         // pass unnoticed.
         pickaxe.luck_level = 3;
         pickaxe.speed_level = 2;
         pickaxe.strength_level = 4;
         pickaxe.durability_level = 1;
         pickaxe.flashlight_level = 5;
         g.Find<PotionSpawner>().StartSuperMode();
         StandClocks(g);
     },
     LookAtPotions},
    {"treasure hunt",
     [](SavePlay& g) {
         auto& hunt = g.Find<TreasureHuntHandler>();
         hunt.timePassedSinceLastHunt_byCave = hunt.defaultTimeUntilNextHunt;
         hunt.StartTreasureHunt();
     },
     LookAtHunt},
};

/// The counters that outlive a game in this process are scrambled, so that only the files can bring
/// them back.
void ForgetSharedCounters() {
    // No row ends with a count of -7, so a counter that the load leaves untouched fails its
    // comparison.
    S::stats_menuClicks_visitedShopMenu = S::stats_menuClicks_visitedCreditsMenu = -7;
    S::stats_spentCoins_upgrades = -7;
    S::stats_pocketCoinsCollectedPerCave.clear();
    S::stats_miningTimePerCave.clear();
    TutorialHandler::tutGemsCollected = -7;
}

using FeatureRoundTrip = SavePlay;

TEST_F(FeatureRoundTrip, EveryFeatureKeepsItsStateOverAQuitAndALaunch) {
    // Each pass moves options.clock forward for its second launch; without this copy the autosave
    // pass would start 25 hours later than the first.
    const auto started = options.clock;
    for (const bool autosave : {false, true}) {
        SCOPED_TRACE(autosave ? "autosave" : "synchronous save");
        std::filesystem::remove_all(options.data);
        options.clock = started;
        ASSERT_NO_FATAL_FAILURE(Launch());
        std::vector<std::string> saved;
        for (const Feature& feature : features) {
            // Taken just before the change, not once for all rows at the start, so that side
            // effects of earlier rows are not mistaken for this row's change.
            const std::string before = feature.look(*this);
            feature.change(*this);
            saved.push_back(feature.look(*this));
            EXPECT_NE(saved.back(), before) << feature.name << ": the change changed nothing";
        }
        if (autosave) {
            StartAutosave();
            // The autosave has to be over before the kill below, which would otherwise cut it
            // short.
            ASSERT_NO_FATAL_FAILURE(FinishAutosave());
        } else {
            hub().SaveStuff();
        }
        // Tells a save that wrote nothing apart from one that lost a feature; without it both
        // would appear as failed rows after the launch.
        ASSERT_TRUE(pf::Storage(options.data).FileExists("main_global.info")) << "nothing was saved";
        Kill();
        // Stands between the kill and the launch on purpose: any earlier the spoiled values could
        // reach the files, any later they would overwrite what was loaded.
        ForgetSharedCounters();
        // The streak row already moved the running game on by 86400 s, so a launch 90000 s after
        // the start comes about an hour after the save.
        options.clock = started + std::chrono::seconds(day + 3600);
        ASSERT_NO_FATAL_FAILURE(Launch());
        for (std::size_t i = 0; i < std::size(features); ++i)
            EXPECT_EQ(features[i].look(*this), saved[i]) << features[i].name;
        Kill();
    }
}

} // namespace
} // namespace delvari::testing
