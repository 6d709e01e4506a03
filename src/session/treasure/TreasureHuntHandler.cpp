/*
 * Runs the treasure hunt's cycle of waiting, searching and ending, one step a frame from Update.
 * RunWaitClock adds up the wait, MayStart decides whether the moment suits, and StartTreasureHunt
 * picks a distance and has SpawnTreasure place the chest there. searchingForTreasures_byCave tells
 * whether a hunt is on; the wait clock, the shop state and the depth pill all follow it.
 * EndTreasureHunt returns the cycle to waiting, here when the chest falls too far behind the base
 * or is absent after a load.
 */
#include "session/treasure/TreasureHuntHandler.h"

#include "caves/CaveHandler.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "session/camera/CameraMover.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickups/GemSpawner.h"
#include "session/tutorial/TutorialHandler.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace delvari {
namespace {

// Distance to the chest, ahead or behind, within which notify_treasure shows.
constexpr float notifyWithin = 15;
constexpr float autosaveQuiet = 5; ///< Seconds after an autosave before a hunt may start.

} // namespace

// Type 0 shows 30 flying coins, type 1 shows 40, and any other number falls through to the last
// reward with 50. The flying coins are for show and don't divide the amount.
TreasureHuntHandler::Reward TreasureHuntHandler::RewardOf(int treasureType) {
    const auto coins = [](int rarity, float size) {
        return static_cast<int>(GemSpawner::CalculateGemValue(rarity, size));
    };
    if (treasureType == 0) return {coins(7, 1), 30};
    if (treasureType == 1) return {coins(8, 1.5f), 40};
    return {coins(8, 1.75f), 50};
}

// The clock runs before MayStart, so a hunt can start in the very frame its wait ends.
void TreasureHuntHandler::Update() {
    if (pf::Shown(panel_treasureFound)) MirrorBank();
    if (pf::Shown(treasureHuntActivatedScreen) || StreakShown()) HideHealthBar();
    if (pf::Shown(shopPanel)) ShowShopState();
    ShowHuntIndicator();
    RunWaitClock();
    if (MayStart()) StartTreasureHunt();
    DiscardBehindBase();
}

bool TreasureHuntHandler::TutorialDone() const {
    return TutorialHandler::tut_currentStep >= TutorialHandler::finishedStep;
}

bool TreasureHuntHandler::StreakShown() const {
    return menuScreen && pf::Shown(menuScreen->panel_dailyStreaks);
}

void TreasureHuntHandler::MirrorBank() {
    if (currentCoinsText && globalCoinsText) currentCoinsText->SetText(globalCoinsText->text());
}

void TreasureHuntHandler::HideHealthBar() {
    pf::SetShown(pickaxeMover->dynamicHealthBar_fillArea, false);
    pf::SetShown(pickaxeMover->dynamicHealthBar_heart, false);
}

// One of the three states shows at a time: a running hunt comes first, then WaitOver separates
// available from waiting.
void TreasureHuntHandler::ShowShopState() {
    pf::SetShown(huntActive, searchingForTreasures_byCave);
    pf::SetShown(huntAvailable, !searchingForTreasures_byCave && WaitOver());
    pf::SetShown(huntWaiting, !searchingForTreasures_byCave && !WaitOver());
    if (!searchingForTreasures_byCave || !findTreasureAt_text) return;
    // Depth is the pickaxe's x, held at 0 when it is negative or there is no pickaxe.
    const float depth = pickaxe ? std::max(0.0f, pickaxe->position().x) : 0;
    findTreasureAt_text->SetText(fmt::format("Find a treasure at: {:.1f}m depth\nCurrent depth: {:.1f}m",
                                             targetTreasureSpawn_byCave, depth));
}

void TreasureHuntHandler::ShowHuntIndicator() {
    pf::SetShown(ingameHuntDepthIndicator, searchingForTreasures_byCave);
    if (!searchingForTreasures_byCave) return;
    // Positive while the chest is still ahead. With the target at 120, a pickaxe at 107.6 reads
    // "in 12m" and one at 123.6 reads "4m back".
    const float distance = targetTreasureSpawn_byCave - pickaxe->position().x;
    // A chest the pickaxe went past, above or below it, lies behind: the pill says how far back.
    const long metres = std::lround(distance);
    ingameHuntDepthIndicator_text->SetText(metres < 0 ? fmt::format("{}m back", -metres)
                                                      : fmt::format("in {}m", metres));
    pf::SetShown(notify_treasure, std::abs(distance) <= notifyWithin);
    ShowOnly(treasures_UI_Indicator, randomTreasureIndex_byCave);
}

void TreasureHuntHandler::RunWaitClock() {
    // The clock needs the flag that EndTreasureHunt sets and StartTreasureHunt clears.
    if (!countDownTimerForNextHunt_byCave || searchingForTreasures_byCave) return;
    // The wait stands still while the found panel or the streak panel is open, and until the
    // tutorial is finished.
    if (pf::Shown(panel_treasureFound) || StreakShown() || !TutorialDone()) return;
    timePassedSinceLastHunt_byCave += time().deltaTime;
    timeUntilNextHunt_text->SetText(
        UITextUpdater::FormatTime(defaultTimeUntilNextHunt - timePassedSinceLastHunt_byCave));
}

// WaitOver compares 8 with 8 under the default values, so the first hunt needs no wait, only the
// other conditions.
bool TreasureHuntHandler::MayStart() const {
    if (searchingForTreasures_byCave || !WaitOver() || !TutorialDone() || StreakShown()) return false;
    if (menuScreen->MenuActive()) return false;
    return sessionHandler->timePassedSinceLastAutosave >= autosaveQuiet &&
           !sessionHandler->PickaxeIsInHomeBase();
}

void TreasureHuntHandler::StartTreasureHunt() {
    // Called during a running hunt, this skips the set-up and only shows the activation screen
    // again.
    if (!searchingForTreasures_byCave && WaitOver()) {
        timePassedSinceLastHunt_byCave = 0;
        const float last = gemSpawner->previousSpawnDistance_byCave;
        const auto cave = static_cast<float>(caveHandler->currentCave);
        const float a = last + nearestAhead + cave, b = last + farthestAhead;
        // After a last gem at 100, cave 2 gives a range of 142 to 145. From cave 6 on the near end
        // passes the far one, 146 against 145, so the two are sorted first.
        targetTreasureSpawn_byCave = random().Range(std::min(a, b), std::max(a, b));
        searchingForTreasures_byCave = true;
        countDownTimerForNextHunt_byCave = false;
        // SpawnTreasure returns at once unless the search flag is set, and it reads the target
        // distance, so both must be set before this call. It also picks the index that ShowOnly
        // uses below.
        SpawnTreasure();
    }
    ShowOnly(treasures_UI_ActivatedIndicator, randomTreasureIndex_byCave);
    if (!pf::Shown(treasureHuntActivatedScreen)) StartRoutine(ActivateTreasureHuntScreen());
}

int TreasureHuntHandler::DecideTreasureType() {
    // An empty list counts as 1, which keeps the random range from being empty; SpawnTreasure then
    // turns the index down against the real size.
    const int count = std::max(1, static_cast<int>(treasures.size()));
    randomTreasureIndex_byCave = random().Range(0, count);
    return randomTreasureIndex_byCave;
}

void TreasureHuntHandler::SpawnTreasure() {
    if (!searchingForTreasures_byCave) return;
    const auto type = static_cast<std::size_t>(DecideTreasureType());
    if (type >= treasures.size()) return;
    const float y = gemSpawner->mainCam->ViewportToWorld({0, gemSpawner->DecideGemYPos()}).y;
    // The rule runs once more for the depth, which moves its last height; pickups stay in the plane.
    (void)gemSpawner->DecideGemYPos();
    active_treasure = gemSpawner->PlaceRecorded(treasures[type], {targetTreasureSpawn_byCave, y, 0});
}

void TreasureHuntHandler::EndTreasureHunt() {
    timePassedSinceLastHunt_byCave = 0;
    searchingForTreasures_byCave = false;
    countDownTimerForNextHunt_byCave = true;
}

void TreasureHuntHandler::DiscardBehindBase() {
    if (!active_treasure) return;
    const float reach = camMover->allowedDistanceToHomeBase;
    // With the base at 100 and a reach of 20, a chest at 84 or less is given up.
    if (active_treasure->position().x > hb_Handler->HomeBasePosition().x - discardShare * reach) return;
    // The record is found by the chest's address, so it is marked while the chest still exists.
    MarkRecordCollected(*active_treasure);
    world().Destroy(active_treasure.get());
    active_treasure = nullptr;
    EndTreasureHunt();
}

void TreasureHuntHandler::MarkRecordCollected(const pf::Object& chest) {
    for (auto& record : caveHandler->activeGemData_byCave)
        if (record._object == &chest) record._calculatedValue = ActiveGemData::collectedValue;
}

void TreasureHuntHandler::ResumeAfterLoad() {
    // Cleared first, so that a chest from before the load can't pass for one that came back.
    active_treasure = nullptr;
    for (auto& record : caveHandler->activeGemData_byCave) {
        // A record counts as a chest when its name is one of the chest templates.
        const bool chest = std::find(treasures.begin(), treasures.end(), record._name) != treasures.end();
        if (chest && !record.collected() && record._object) active_treasure = record._object;
    }
    if (searchingForTreasures_byCave && !active_treasure) EndTreasureHunt();
}

// An index outside the list hides every entry.
void TreasureHuntHandler::ShowOnly(std::vector<pf::Ref<pf::Object>>& list, int index) {
    for (std::size_t i = 0; i < list.size(); ++i)
        pf::SetShown(list[i], static_cast<int>(i) == index);
}

} // namespace delvari
