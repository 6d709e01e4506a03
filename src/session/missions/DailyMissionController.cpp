/*
 * Connects the game to the DailyMissionManager it owns, which holds the missions and the session's
 * counts. Start creates the manager; until then the gameplay calls and Update do nothing.
 * InitializePool then has to fill the pool once, and only after that does Update pay finished
 * missions, start a new day when one is due and rewrite the texts. Gem and TNT calls just raise
 * counts, which the next updates act on.
 */
#include "session/missions/DailyMissionController.h"

#include "caves/CaveHandler.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/missions/MissionCompleted_RewardCoins.h"
#include "session/stats/StatisticsHandler.h"

#include <fmt/format.h>

namespace delvari {
namespace {

constexpr int secondHighestRarity = 7, highestRarity = 8;

// An empty label is skipped, so a slot may go without some of its texts.
void Write(const pf::Ref<pf::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// 3725 seconds read 01:02:05. Hours are not wrapped at a day, and a time already past shows as
// zeros.
std::string Countdown(std::chrono::seconds left) {
    const long long s = std::max<long long>(0, left.count());
    return fmt::format("Resets in: {:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

} // namespace

DailyMissionController* DailyMissionController::Find(const pf::World& world) {
    pf::Object* holder = world.FindWithTag(tag);
    return holder ? holder->Get<DailyMissionController>() : nullptr;
}

void DailyMissionController::Start() {
    // The manager must exist before UpdateTexts, which uses it without a check.
    manager_ = std::make_unique<DailyMissionManager>(random(), log(), world().clock().Now());
    UpdateTexts();
    canRefreshMission = true;
}

// Does nothing before Start or after it has succeeded once, so a call that came too early can be
// repeated.
void DailyMissionController::InitializePool(const std::vector<bool>& cavesUnlocked) {
    if (!manager_ || initializedMissions) return;
    std::vector<int> open{0}; // the first cave always is
    for (int cave = 1; cave < static_cast<int>(cavesUnlocked.size()); ++cave)
        if (cavesUnlocked[static_cast<std::size_t>(cave)]) open.push_back(cave);
    // Draws a place in the list, not a cave number: with caves 0 and 2 open, the places 0 and 1
    // give cave 0 or 2, never the locked 1.
    const int cave = open[static_cast<std::size_t>(random().Range(0, static_cast<int>(open.size())))];
    const std::string name = caveHandler ? caveHandler->ReturnSkinShortNameFromCaveNumber(cave) : "Dirt";
    manager_->AddCaveMissions(cave, name);
    manager_->InitializeMissions();
    manager_->SelectDailyMissions();
    initializedMissions = true;
}

// One refresh spends the permission; further calls do nothing until the flag is raised again.
void DailyMissionController::RefreshMissionAfterAd(int missionIndex) {
    if (!canRefreshMission || !manager_) return;
    manager_->RefreshSingleMission(missionIndex);
    UpdateTexts();
    canRefreshMission = false;
}

bool DailyMissionController::MenuOpen() const { return menuDetector->MenuActive(); }

bool DailyMissionController::LoadingShown() const {
    return menuDetector->panel_Loading && menuDetector->panel_Loading->activeInHierarchy();
}

// The counts overlap: a gem of pool 7 raises the first only, one of pool 8 raises both.
void DailyMissionController::RareGemCollected(int rarityPool) {
    if (!manager_) return;
    if (rarityPool >= secondHighestRarity) ++manager_->mission_collectedRar7Plus_session;
    if (rarityPool >= highestRarity) ++manager_->mission_collectedRar8_session;
}

// The coin total is summed in a wider type and stops at the limit instead of wrapping. The cave
// count rises only while the player is in the cave the manager holds as its random one.
void DailyMissionController::GemCollected(long long value) {
    if (!manager_) return;
    auto& m = *manager_;
    ++m.mission_gemsCollected_session;
    m.mission_coinsCollected_session =
        CoinHandler::Saturate(static_cast<long long>(m.mission_coinsCollected_session) + value);
    if (caveHandler->currentCave == m.randomCaveIndex) ++m.mission_gemsCollectedInSpecCave_session;
}

void DailyMissionController::TntUsed() {
    if (manager_) ++manager_->mission_TntUsed_session;
}

void DailyMissionController::Update() {
    if (!manager_) return;
    FollowSession();
    if (!initializedMissions) return;
    UpdateMissions();
    UpdateTexts();
}

// Rewards wait while a menu is open, because CompleteMissions is not called then; the daily reset
// does not wait. Finished missions come before the reset, so with no menu open they are paid
// before the day's missions are replaced.
void DailyMissionController::UpdateMissions() {
    auto& m = *manager_;
    if (!MenuOpen())
        for (int slot : m.CompleteMissions()) {
            const auto [title, description] = m.GetMissionDetails(slot);
            const int reward = m.GetMissionReward(slot);
            log().Info("Mission '{0}' Completed! Coins rewarded: {1}", title, reward);
            StatisticsHandler::Add(StatisticsHandler::stats_missions_amountCompleted, 1);
            missionComplete->RewardAndAnimateCoins_MissionCompleted(title, description, reward);
        }
    // One clock reading serves both the test and the reset, so the two agree on the moment.
    const pf::WallTime now = world().clock().Now();
    if (!m.ResetDue(now)) return;
    m.ResetForNewDay(now);
    notify_missions->SetActive(true);
}

// Needs the manager. The countdown is formatted once, so all its labels show the same second.
void DailyMissionController::UpdateTexts() {
    for (int slot = 0; slot < DailyMissionManager::NumberOfDailyMissions; ++slot)
        WriteSlot(slot);
    const std::string left = Countdown(manager_->GetTimeUntilReset(world().clock().Now()));
    for (const auto& label : missionTimeLeftTexts)
        Write(label, left);
}

// The slot number indexes each of the text lists, which therefore need an entry for every daily
// mission, even an empty one. A finished mission swaps its title and description, while its
// progress and reward stay readable.
void DailyMissionController::WriteSlot(int index) {
    const auto& m = *manager_;
    const auto at = static_cast<std::size_t>(index);
    const bool done = m.IsMissionCompleted(index);
    const auto [title, description] = m.GetMissionDetails(index);
    Write(missionTitleTexts[at], done ? "Mission Completed" : title);
    Write(missionDescriptionTexts[at], done ? "Come back tomorrow for more!" : description);
    Write(missionStatusTexts[at], m.GetMissionProgress(index));
    Write(missionRewardTexts[at], "Reward: " + UITextUpdater::FormatCoinText(m.GetMissionReward(index)));
    if (missionDoneMarks[at]) missionDoneMarks[at]->SetActive(done);
}

} // namespace delvari
