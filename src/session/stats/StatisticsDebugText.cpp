// The debug report: the machine, then every statistic, in a fixed order that bug reports are read by.
#include "caves/hazards/CaveEventManager.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/SessionHandler.h"
#include "session/pickups/GemDetector.h"
#include "session/potions/PotionSpawner.h"
#include "session/stats/StatisticsHandler.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <fmt/format.h>

#include <initializer_list>

namespace delvari {
namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }
// Writes the shortest decimal that reads back as the same float, so 0.1f becomes "0.1", where
// std::to_string would give "0.100000".
std::string Number(float value) { return fmt::format("{}", value); }
// Time and Coins wrap the formatting shared with the HUD texts in short names, which can also be
// handed to PerCave as its show function.
std::string Time(float seconds) { return UITextUpdater::FormatTime(seconds); }
std::string Coins(int coins) { return UITextUpdater::FormatCoinText(coins); }
/// A size the machine did not tell is not written as nothing at all.
std::string Megabytes(int mb) { return mb > 0 ? std::to_string(mb) + " MB" : "unknown"; }

// The label brings its own line breaks, so a label that starts with two of them sets a blank line
// before its group.
struct Line {
    const char* label;
    int value;
};

/// Counters shown as plain integers, one line each.
void Lines(std::string& text, std::initializer_list<Line> lines) {
    // The number is turned into a std::string first, which makes the + join text instead of moving
    // the label's pointer.
    for (const Line& line : lines)
        text += line.label + std::to_string(line.value);
}

/// One line a cave: the label, the cave's number, then its entry.
template <class T, class F>
void PerCave(std::string& text, const std::vector<T>& list, const char* label, const char* after, F show) {
    // Caves are numbered from 0, as in the lists. With hits of 4 and 7 the second line ends in "1:
    // 7". An empty list adds no line at all.
    for (std::size_t i = 0; i < list.size(); ++i)
        text += fmt::format("{}{}{}{}", label, i, after, show(list[i]));
}

} // namespace

// Puts the whole text together from the values of this moment. Update calls it in every frame in
// which a menu is open and the label exists, so work added here is repeated that often. The linked
// components are read without a check and must be set; the renderer, the services and
// validVersionText may be absent and have a fallback.
std::string StatisticsHandler::DebugText() const {
    std::string t = "WARNING! DO NOT CHANGE ANYTHING BELOW THIS LINE";
    t += "\n--------------------------------------";
    t += "\n\nDelvari v" + pf::AppInfo::version() + " / A Orvelle Games Debugger";
    // Without a renderer the report goes on with default graphics facts, so the lines keep their
    // places.
    const auto* renderer = pf::Renderer::Of(world());
    const pf::GraphicsFacts graphics = renderer ? renderer->graphics() : pf::GraphicsFacts{};
    const auto* services = pf::ServiceHub::Of(world());
    // The device facts were read once in Start and are not asked for again here. They keep their
    // defaults if there was no device service.
    t += "\n#_x1_#: " + device.model;
    t += "\n#_x2#_: " + device.kind;
    t += "\n#_x3#_: " + device.os;
    t += "\n#_x4#_: " + graphics.device;
    t += "\n#_x5#_: " + Megabytes(graphics.memoryMb);
    t += "\n#_x6#_: " + graphics.interface;
    // 0 stands for a world without services.
    t += "\n#_x7#_: " + std::to_string(services ? services->app.targetFrameRate() : 0);
    // The step of the current frame alone, not an average, so it changes from one call to the
    // next.
    t += "\n#_x8#_: " + Number(world().time.deltaTime) + "s";
    t += "\n#_x9#_: " + Megabytes(device.memoryMb);

    t += "\n\n#_y1#_: " + Time(stats_totalTimeInGame);
    t += "\n#_y2#_: " + Time(stats_totalTimeMining);
    t += "\n#_y3#_: " + Time(stats_totalTimeMining_session);
    PerCave(t, stats_miningTimePerCave, "\n#_z1#_ ", ": ", Time);
    // The line appears only once a session has closed. Sessions of 60 and 120 seconds give a mean
    // of 90. The result is also stored, which a const method may do because the member is static;
    // that stored mean is what AverageSessionLength returns when the list is empty.
    if (!stats_sessionLengths.empty()) {
        stats_averageSessionLength = AverageSessionLength();
        t += "\n\n#_z2#_: " + Time(stats_averageSessionLength);
    }
    // Three fixed decimals: a load of 2.5 seconds reads "2.500s", and before a load has been timed
    // the starting value reads "-1.000s".
    t += fmt::format("\n#_z3#_: {:.3f}s", lastLoadingTime);
    // This timer and the next are read live from the components that own them; no copy is kept in
    // the statistics.
    t += "\n#_z4#_: " + Time(sessionHandler->timePassedSinceLastAutosave);
    t += "\n#_z5#_: " + Time(potionComponent->timeTillPotion);
    // Here the text after the cave's number differs from the other lists, which is why PerCave
    // takes it as a parameter.
    PerCave(t, stats_unlockedCaveAtMiningTimeX, "\n#_u1#_ ", " at mining time: ", Time);

    t += "\n\n#_u2#_: " + Flag(sessionHandler->PickaxeIsInHomeBase());
    t += "\n#_u3#_: " + Number(sessionHandler->timeOutsideHomeBase);
    t += "\n#_u4#_: " + Number(sessionHandler->timeInsideHomeBase);
    t += "\n#_u5#_: " + Flag(sessionHandler->initiatedSession);

    t += "\n\n#_s1#_: " + Coins(stats_totalCoinsCollected);
    PerCave(t, stats_pocketCoinsCollectedPerCave, "\n#_s2#_ ", ": ", Coins);
    t += "\n\n#_s3#_: " + Coins(stats_totalPocketCoinsCollected);
    t += "\n#_s4#_: " + Coins(stats_totalValueSpawned);
    // The gem totals are floats, so they go through Number, while the int counters use
    // std::to_string or Coins.
    t += "\n#_s5#_: " + Number(stats_totalGemsCollected);
    t += "\n#_s6#_: " + Number(stats_totalGemsSpawned);
    t += "\n#_s7#_: " + std::to_string(stats_gemSpawnsLeft);
    t += "\n\n#_s8#_: " + Number(stats_overallGemSpawnSpeed);
    t += "\n#_s9#_: " + Number(stats_overallGemCollectionSpeed);
    t += "\n\n#_f1#_: " + std::to_string(stats_totalClusterCoinsSpawned);
    t += "\n#_f2#_: " + std::to_string(stats_totalClusterCoinsCollected);
    t += "\n#_f3#_: " + std::to_string(stats_totalClusterCoinsValueCollected);
    t += "\n#_f4#_: " + Coins(stats_averageCollectedGemValue);
    t += "\n#_f5#_: " + Coins(stats_averageSpawnedValue);

    t += "\n\n#_l1#_: " + std::to_string(stats_playerLevel);
    t += "\n#_l2#_: " + std::to_string(stats_xpForNextLevelUp);
    t += "\n#_l3#_: " + std::to_string(stats_totalXPCollected);
    // The division is done in float, so the fraction is kept: 250 XP over 100 gems is 2.5.
    t += "\n#_l4#_: " + Number(static_cast<float>(stats_totalXPCollected) / stats_totalGemsCollected);
    t += "\n\n#_e1#_: " + std::to_string(stats_totalPickaxeHits);
    // The mean over all sessions with the running one included: 45 hits in 2 sessions give 22.5.
    t += "\n#_e2#_: " + Number(static_cast<float>(stats_totalPickaxeHits) / stats_sessionsAmount);
    t += "\n\n#_e3#_: " + std::to_string(stats_treasures_amountReached);
    t += "\n#_e4#_: " + Coins(stats_treasures_rewardCollected);
    t += "\n#_e5#_: " + Flag(treasureHuntHandler->searchingForTreasures_byCave);
    t += "\n#_e6#_: " + Number(treasureHuntHandler->timePassedSinceLastHunt_byCave);
    t += "\n\n#_e7#_: " + std::to_string(stats_potions_amountCollected);
    t += "\n\n#_e8#_: " + std::to_string(stats_missions_amountCompleted);
    t += "\n#_e9#_: " + Coins(stats_missions_rewardCollected);
    t += "\n\n#_d1#_: " + std::to_string(stats_oxygen_timesOutOfOxygen);
    t += "\n#_d2#_: " + std::to_string(stats_oxygen_coinsLostDueToOxygen);
    t += "\n\n#_d3#_: " + std::to_string(stats_caves_amountUnlocked);
    t += "\n\n#_d4#_: " + Coins(stats_spentCoins_upgrades);
    t += "\n#_d5#_: " + Coins(stats_spentCoins_skins);
    t += "\n#_d6#_: " + Coins(stats_spentCoins_caves);
    t += "\n#_d7#_: " + Coins(stats_spentCoins_heal);
    t += "\n#_d8#_: " + Coins(stats_spentCoins_tnt);
    t += "\n#_d9#_: " + Coins(stats_spentCoins_tools);
    t += "\n\n#_j1#_: " + std::to_string(stats_streaks_maxAmountReached);
    t += "\n\n#_j2#_: " + std::to_string(stats_checkpoints_amountCheckpointsReached);
    t += "\n\n#_j3#_: " + Flag(true);
    // Braced pairs keep label and counter side by side; the order of the pairs is the order of the
    // lines.
    Lines(t, {{"\n#_j4#_: ", stats_menuClicks_visitedShopMenu},
              {"\n#_j5#_: ", stats_menuClicks_visitedCavesMenu},
              {"\n#_j6#_: ", stats_menuClicks_visitedUpgradesMenu},
              {"\n#_j7#_: ", stats_menuClicks_visitedMuseumMenu},
              {"\n#_j8#_: ", stats_menuClicks_visitedMissionsMenu},
              {"\n#_j9#_: ", stats_menuClicks_visitedSettingsMenu},
              {"\n#_j10#_: ", stats_menuClicks_visitedWebsiteMenu},
              {"\n#_j11#_: ", stats_menuClicks_visitedCreditsMenu}});
    // Read from the class itself, so no link to a tutorial component is needed.
    t += "\n#_g1#_: " + std::to_string(TutorialHandler::tut_currentStep);
    t += "\n\n#_g2#_: " + Number(stats_sessionsAmount);

    // The four flags below tell whether coin animations are running or done, taken from the
    // components that play them.
    t += "\n\n#_g3#_: " + Flag(gemDetector->finishedAnimatingTweenedPocketCoins);
    t += "\n#_g4#_: " + Flag(textUpdater->animatingTweenedSecuredCoins);
    t += "\n#_g5#_: " + Flag(sessionHandler->spawningTweenedSecuredCoins);
    t += "\n#_g6#_: " + Flag(treasureHuntHandler->collectedAllTweenedTreasureCoins);
    Lines(t, {{"\n\n#_h1#_: ", stats_upgrades_luckLevel},
              {"\n#_h2#_: ", stats_upgrades_strengthLevel},
              {"\n#_h3#_: ", stats_upgrades_speedLevel},
              {"\n#_h4#_: ", stats_upgrades_durabilityLevel},
              {"\n#_h5#_: ", stats_upgrades_flashlightLevel}});
    // Both balances are written as bare numbers, without the coin formatting used further up.
    t += fmt::format("\n\n#_h6#_: {}", coinHandler->pocketCoins());
    t += fmt::format("\n#_h7#_: {}", coinHandler->coins());
    // The interval less the time already counted is what remains: 30 with the timer at 12 gives
    // 18.
    t += fmt::format("\n\n#_h8#_ {}", hazards->spawnCaveEventApproxEveryXSeconds - hazards->caveEventTimer);
    t += "\n";
    PerCave(t, stats_enemies_hitsPerCave, "\n#_h9#_ ", ": ", [](int hits) { return std::to_string(hits); });
    // The label is optional; without it the line still stands, with nothing after its mark.
    t += "\n#_h10#_" + (validVersionText ? validVersionText->text() : std::string());
    t += "\n\n\n\n\n\n\n\n---------END---------";
    return t;
}

} // namespace delvari
