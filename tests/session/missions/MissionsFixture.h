#pragma once
#include "game/Play.h"

#include "platform/core/World.h"
#include "session/coins/CoinHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/missions/MissionCompleted_RewardCoins.h"

#include <set>
#include <string>

namespace delvari::testing {

/// A fresh game, loaded, with its daily missions at hand.
struct Missions : Play {
    DailyMissionController* controller = nullptr;
    DailyMissionManager* manager = nullptr;
    MissionCompleted_RewardCoins* banner = nullptr;

    void SetUp() override {
        Launch();
        FinishLoading();
        Ok("step 1");
        controller = DailyMissionController::Find(game->world());
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->initializedMissions);
        manager = controller->missionManager();
        banner = controller->missionComplete.get();
    }
    std::set<std::string> Titles() const {
        std::set<std::string> titles;
        for (int i = 0; i < DailyMissionManager::NumberOfDailyMissions; ++i)
            titles.insert(manager->GetMissionDetails(i).first);
        return titles;
    }
    /// The label of that name on screen, or "" when none shows.
    std::string Shown(const std::string& label) {
        const auto ui = Ok("ui");
        for (auto& l : ui["labels"])
            if (l["name"] == label) return l["text"];
        return "";
    }
    /// Puts these missions in the slots, none completed.
    void Give(const std::vector<std::string>& titles) {
        for (int i = 0; i < static_cast<int>(titles.size()); ++i)
            manager->LoadMission(i, titles[static_cast<std::size_t>(i)], false);
    }
    int Pocket() { return Find<CoinHandler>().pocketCoins(); }
    /// Whether the control of that name is on screen and answers a touch.
    bool Live(const std::string& control) {
        const auto controls = Ok("ui")["controls"];
        for (auto& c : controls)
            if (c["name"] == control) return c["interactable"].get<bool>();
        return false;
    }
};

} // namespace delvari::testing
