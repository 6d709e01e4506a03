#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace pf {
class Camera;
class Label;
class RectTransform;
} // namespace pf

namespace delvari {

class CoinHandler;
class GemDetector;

/// The banner that slides in when daily missions complete, and the coins that bring their rewards into the
/// pocket. Missions that complete while it shows join it: it then reads "Missions Completed" and their sum.
/// Every reward flies in as a coin of its own, exactly once, whoever closes the banner.
class MissionCompleted_RewardCoins : public pf::Component {
public:
    PF_NEEDS(gemDetector, missionCompletePanel, missionComplete_animatingPanel,
             missionCompletePanel_RewardText, missionCompletePanel_TitleText, missionCompletePanel_DescText,
             whereToSpawnCoins, camera)
    pf::Ref<GemDetector> gemDetector;
    pf::Ref<pf::Object> missionCompletePanel;           ///< The banner.
    pf::Ref<pf::Object> missionComplete_animatingPanel; ///< Its sliding part.
    pf::Ref<pf::Label> missionCompletePanel_RewardText, missionCompletePanel_TitleText,
        missionCompletePanel_DescText;
    pf::Ref<pf::RectTransform> whereToSpawnCoins; ///< The reward coins start here.
    pf::Ref<pf::Camera> camera;                   ///< The one the coins fly under.

    static constexpr float hiddenX = -128; ///< The sliding part's x while the banner is away.
    static constexpr float shownX = 65;    ///< From here on the banner is in and its coins fly.

    bool currentlyShowingMissionCompletePanel = false;
    int prevReward = 0; ///< What the banner shows: the sum of the rewards it holds.
    int shownMissions = 0;

    void RewardAndAnimateCoins_MissionCompleted(const std::string& title, const std::string& description,
                                                int reward);
    void FinishShowingMissionCompletedScreen();
    /// Rewards earned whose coins have not been launched yet; the pocket is owed them already.
    const std::vector<int>& pendingRewards() const { return pending_; }

private:
    CoinHandler* Pocket();
    void Show(const std::string& description);
    void Join(const std::string& description, int reward);
    bool BannerIn() const;
    bool CoinsInFlight() const;
    void LaunchPendingCoins();
    pf::Vec3 CoinStart() const;
    pf::Routine PayRewards();

    std::vector<int> pending_;
    bool paying_ = false;
};

} // namespace delvari
