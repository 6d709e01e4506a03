#pragma once
#include "platform/core/Component.h"
#include "session/missions/DailyMissionManager.h"

#include <array>
#include <memory>
#include <vector>

namespace pf {
class Label;
class World;
} // namespace pf

namespace delvari {

class CaveHandler;
class LevelHandler;
class MenuScreenActivationDetector;
class MissionCompleted_RewardCoins;
class StatisticsHandler;

/// Runs the day's missions: feeds their counters from the session's events, completes and pays them, draws
/// a new set at local midnight and keeps the missions panel's texts.
class DailyMissionController : public pf::Component {
public:
    PF_NEEDS(missionTimeLeftTexts, menuDetector, caveHandler, levelHandler, stats, missionComplete,
             notify_missions)
    static constexpr const char* tag = "missionController";
    /// The scene's controller, found by its tag; null when there is none.
    static DailyMissionController* Find(const pf::World& world);

    using SlotLabels = std::array<pf::Ref<pf::Label>, DailyMissionManager::NumberOfDailyMissions>;
    SlotLabels missionTitleTexts, missionDescriptionTexts, missionStatusTexts, missionRewardTexts;
    std::vector<pf::Ref<pf::Label>> missionTimeLeftTexts;
    std::array<pf::Ref<pf::Object>, DailyMissionManager::NumberOfDailyMissions> missionDoneMarks;

    pf::Ref<MenuScreenActivationDetector> menuDetector;
    pf::Ref<CaveHandler> caveHandler;
    pf::Ref<LevelHandler> levelHandler;
    pf::Ref<StatisticsHandler> stats; ///< Its pickaxe hits and mining time, which some missions count.
    pf::Ref<MissionCompleted_RewardCoins> missionComplete;
    pf::Ref<pf::Object> notify_missions; ///< The marker of a new day's missions.

    bool canRefreshMission = false;
    bool initializedMissions = false;

    /// The day's missions; null until the controller has started.
    DailyMissionManager* missionManager() const { return manager_.get(); }

    /// Builds the pool around one of the caves open to the player, by cave number, and draws the day's
    /// missions.
    void InitializePool(const std::vector<bool>& cavesUnlocked);
    /// Gives a slot a new mission, once, as the reward of a rewarded action.
    void RefreshMissionAfterAd(int missionIndex);

    // Events of the session that the missions count.
    void GemCollected(long long value);
    /// A gem of a rarity the two rare-gem missions count; only gems that show their summary do.
    void RareGemCollected(int rarityPool);
    void TntUsed();

    void Start() override;
    void Update() override;

private:
    bool MenuOpen() const;
    bool LoadingShown() const;
    void FollowSession();
    void FollowHits();
    void FollowLevel();
    void UpdateMissions();
    void UpdateTexts();
    void WriteSlot(int index);

    std::unique_ptr<DailyMissionManager> manager_; ///< Made at start, with the clock of that moment.
    int seenHits_ = -1, seenLevel_ = -1;           ///< What the statistics and the level said last frame.
};

} // namespace delvari
