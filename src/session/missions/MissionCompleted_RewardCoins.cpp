/*
 * Books a completed mission's reward as owed to the pocket, then shows a banner and flies a coin
 * for it. Rewards queue in pending_, and a single routine works them off: it waits for the banner
 * to be in, launches what is queued, waits until no coin is flying and looks again. A reward that
 * arrives meanwhile is picked up by the same routine, which closes the banner once the queue is
 * empty.
 */
#include "session/missions/MissionCompleted_RewardCoins.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/pickups/GemDetector.h"
#include "session/stats/StatisticsHandler.h"

namespace delvari {
namespace {

constexpr const char* flyingCoinTag = "tweenedCoin";

void Write(const pf::Ref<pf::Label>& label, std::string text) { label->SetText(std::move(text)); }

} // namespace

void MissionCompleted_RewardCoins::RewardAndAnimateCoins_MissionCompleted(const std::string& /*title*/,
                                                                          const std::string& description,
                                                                          int reward) {
    StatisticsHandler::Add(StatisticsHandler::stats_missions_rewardCollected, reward);
    // The slot is completed for the day: the reward is the player's from now on, though it flies later.
    if (CoinHandler* coins = Pocket()) coins->Owe(CoinHandler::Balance::Pocket, reward);
    pending_.push_back(reward);
    if (currentlyShowingMissionCompletePanel) {
        Join(description, reward);
    } else {
        // Must come before Show, which reads it for the reward text.
        prevReward = reward;
        Show(description);
    }
    // A running routine finds the new entry by itself; a second one would compete for the same
    // queue.
    if (!paying_) StartRoutine(PayRewards());
}

void MissionCompleted_RewardCoins::Show(const std::string& description) {
    currentlyShowingMissionCompletePanel = true;
    shownMissions = 1;
    Write(missionCompletePanel_DescText, description);
    Write(missionCompletePanel_TitleText, "Mission Completed");
    Write(missionCompletePanel_RewardText, "+" + UITextUpdater::FormatCoinText(prevReward));
    // Hidden and shown again, so that its slide starts over.
    missionCompletePanel->SetActive(false);
    missionCompletePanel->SetActive(true);
}

void MissionCompleted_RewardCoins::Join(const std::string& description, int reward) {
    ++shownMissions;
    // Added as long long, so the sum cannot overflow an int before Saturate brings it back: 50000
    // joined by 75000 shows 125000.
    prevReward = CoinHandler::Saturate(static_cast<long long>(prevReward) + reward);
    // Only the latest description is shown; the second mission makes the count 2 and adds " + 1".
    Write(missionCompletePanel_DescText, description + " + " + std::to_string(shownMissions - 1));
    Write(missionCompletePanel_TitleText, "Missions Completed");
    Write(missionCompletePanel_RewardText, "+" + UITextUpdater::FormatCoinText(prevReward));
}

void MissionCompleted_RewardCoins::FinishShowingMissionCompletedScreen() {
    missionCompletePanel->SetActive(false);
    // Put back so that BannerIn fails for the next banner until its slide has reached shownX;
    // otherwise its coins would leave at once.
    missionComplete_animatingPanel->localPosition.x = hiddenX;
    currentlyShowingMissionCompletePanel = false;
}

bool MissionCompleted_RewardCoins::BannerIn() const {
    // A banner closed early still lets its rewards fly.
    if (!currentlyShowingMissionCompletePanel) return true;
    return missionComplete_animatingPanel->localPosition.x >= shownX;
}

// Searches the whole world by tag, so a tagged coin that was not launched here also holds the next
// group back.
bool MissionCompleted_RewardCoins::CoinsInFlight() const { return world().FindWithTag(flyingCoinTag); }

pf::Vec3 MissionCompleted_RewardCoins::CoinStart() const {
    auto* canvas = pf::Canvas::Above(whereToSpawnCoins->object());
    if (!canvas) return pf::Vec3(0);
    pf::Vec3 at = camera->ScreenToWorld(canvas->CanvasToScreen(whereToSpawnCoins->CanvasRect().center()));
    at.z = 0;
    return at;
}

CoinHandler* MissionCompleted_RewardCoins::Pocket() {
    CoinHandler* coins = gemDetector ? gemDetector->coinComponent.get() : nullptr;
    if (!coins) log().Error("A mission's reward has no pocket to go to: the banner has no gem detector");
    return coins;
}

void MissionCompleted_RewardCoins::LaunchPendingCoins() {
    const pf::Vec3 from = CoinStart();
    // Each reward gets its own routine, run by the gem detector, and all of them share one
    // starting point.
    for (int reward : pending_)
        gemDetector->StartRoutine(gemDetector->FlyOwedCoin(from, reward, false));
    pending_.clear();
}

pf::Routine MissionCompleted_RewardCoins::PayRewards() {
    paying_ = true;
    while (!pending_.empty()) {
        co_await pf::WaitUntil([this] { return BannerIn(); });
        LaunchPendingCoins();
        co_await pf::NextFrame{};
        co_await pf::WaitUntil([this] { return !CoinsInFlight(); });
    }
    // Left set, it would keep later rewards in the queue with no routine to fly them.
    paying_ = false;
    FinishShowingMissionCompletedScreen();
}

} // namespace delvari
