#include "SaveFixture.h"

#include "caves/CaveUnlock.h"
#include "classic/CaveUnlocking.h"
#include "classic/GameManager.h"
#include "classic/PickaxeSkinManager.h"
#include "session/camera/CameraMover.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/museum/MuseumManager.h"
#include "session/shop/ToolsBrain.h"
#include "session/streak/DailyStreakTracker.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

using delvari::classic::CaveUnlocking;
using delvari::classic::GameManager;
using delvari::classic::PickaxeSkinManager;

namespace delvari::save_test {
namespace {

/// A game played a while, brought by touch to one screen of either loop, then sent to the background and
/// killed there, as a phone that reclaims its memory does.
struct EveryScreen : SavedGame {
    template <class T> T& Part() {
        auto* c = game->world().FindComponentIncludingSuspended<T>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    bool Shown(const std::string& control) {
        const nlohmann::json ui = Ok("ui");
        for (const auto& c : ui["controls"])
            if (c["name"] == control) return true;
        return false;
    }
    bool StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i, Ok("step 1"))
            if (done()) return true;
        return false;
    }
    /// Taps `control` once it shows and takes presses. The menus open only at the home base, so the pickaxe
    /// is taken home first.
    void Tap(const std::string& control, int settle = 30) {
        if (Ok("state")["loop"] == "session" && !Part<SessionHandler>().PickaxeIsInHomeBase()) {
            Part<CameraMover>().SendPickaxeHome();
            Ok("step 2");
        }
        ASSERT_TRUE(StepUntil([&] { return game->Run("tap " + control)["ok"].get<bool>(); }, 900))
            << control << " never took a press";
        Ok("step " + std::to_string(settle));
    }
    /// A first visit asks about data and videos; saying no leaves the whole game to play.
    void DeclineForms() {
        for (const char* no : {"consentDecline", "videoConsentDeny"})
            if (StepUntil([&] { return Shown(no); }, 60)) Tap(no);
    }
    void OpenClassic() {
        Tap("classicButton");
        DeclineForms();
        ASSERT_EQ(Ok("state")["loop"], "classic");
    }
    void StartRun() {
        OpenClassic();
        Tap("playButton", 2);
        ASSERT_TRUE(GameManager::ingame);
        Ok("play 5");
    }
    void LoseRun() {
        StartRun();
        GameManager::health = 0;
        ASSERT_TRUE(StepUntil([] { return !GameManager::ingame; }, 60));
        Ok("step 30");
    }

    /// What the player has in both loops, read from the components of the running game as the scene
    /// holds them (not through the save hub's references, which the save itself goes by), rewards earned
    /// and not yet landed counted where they are going. Without `place`, leaves out the cave and the base,
    /// for a cave change cut short.
    std::string Had(bool place = true) {
        std::ostringstream had;
        const auto& coins = Part<CoinHandler>();
        had << "bank " << coins.SavedCoins() << ", pocket " << coins.SavedPocketCoins() << "\n";
        const auto& levels = Part<LevelHandler>();
        had << "level " << levels.playerLevel() << ", xp " << levels.xp << "\n";
        had << "tools";
        for (const auto& tool : Part<ToolsBrain>().tools)
            if (tool.isBought) had << " " << tool.name << (tool.isEquipped ? "*" : "");
        had << "\nmuseum";
        for (const auto& [item, count] : Part<MuseumManager>().collectedItems)
            had << " " << item << "=" << count;
        had << "\ncaves";
        for (bool open : Part<ConfirmationHandler_caveUnlock>().cavesUnlocked)
            had << (open ? " o" : " -");
        had << "\nmissions";
        const auto* missions = Part<DailyMissionController>().missionManager();
        for (int slot = 0; slot < DailyMissionManager::NumberOfDailyMissions; ++slot)
            had << " '" << missions->GetMissionDetails(slot).first << "'"
                << (missions->IsMissionCompleted(slot) ? "(done)" : "");
        had << "\nstreak " << Part<DailyStreakTracker>().currentStreak;
        if (place) {
            const pf::Vec3 base = Part<HomeBaseHandler>().homeBase_byCave->position();
            had << ", cave " << Part<CaveHandler>().currentCave << ", base "
                << fmt::format("{:.2f} {:.2f}", base.x, base.y);
        }
        had << "\n";
        had << "classic coins " << GameManager::SavedCoins() << ", levels " << GameManager::luckLevel << " "
            << GameManager::strengthLevel << " " << GameManager::speedLevel << " "
            << GameManager::durabilityLevel << " " << GameManager::flashlightLevel << "\nskins";
        const auto& skins = Part<PickaxeSkinManager>();
        for (const auto& skin : skins.skins)
            if (skin.isBought) had << " " << skin.name;
        had << ", wearing " << skins.equippedSkin << "\nclassic caves";
        for (const auto& cave : Part<CaveUnlocking>().caves)
            had << (cave.isUnlocked ? " o" : " -");
        return had.str();
    }

    /// A game a player has put some time into: coins, a level, a tool, the classic loop's progress, and a
    /// dive under way with gems in the pocket.
    void PlayAWhile() {
        game = std::make_unique<Harness>(options);
        for (const auto& [key, type, value] : {std::tuple{"coins", "int", "123456"},
                                               {"playerLevel", "int", "7"},
                                               {"xp", "int", "40"},
                                               {"xpForNextLevel", "int", "900"}})
            Ok(fmt::format("write main_global.info {} {} {}", key, type, value));
        Ok("launch");
        ASSERT_TRUE(StepUntil([this] { return !Ok("state")["loading"].get<bool>(); }, 900));
        for (auto& tool : Part<ToolsBrain>().tools)
            if (tool.name == "Depth Meter") tool.isBought = tool.isEquipped = true;
        GameManager::coins = 4321;
        GameManager::luckLevel = 3;
        GameManager::flashlightLevel = 2;
        Ok("play 40");
    }
};

struct Screen {
    const char* name;
    std::function<void(EveryScreen&)> reach;
    /// A kill during a cave change may come back in either cave: the change saved the old one and had
    /// not yet saved the new.
    bool betweenCaves = false;
};

const Screen screens[] = {
    {"the mine", [](EveryScreen&) {}},
    {"the shop", [](EveryScreen& g) { g.Tap("shopButton"); }},
    {"the caves", [](EveryScreen& g) { g.Tap("cavesButton"); }},
    {"the upgrades", [](EveryScreen& g) { g.Tap("upgradeButton"); }},
    {"the museum", [](EveryScreen& g) { g.Tap("museumButton"); }},
    {"the missions", [](EveryScreen& g) { g.Tap("missionsButton"); }},
    {"the settings", [](EveryScreen& g) { g.Tap("settingsButton"); }},
    {"home-base placing",
     [](EveryScreen& g) {
         g.Tap("shopButton");
         g.Tap("moveBaseButton");
     }},
    {"a TNT being placed", [](EveryScreen& g) { g.Tap("tntButton"); }},
    {"a cave change",
     [](EveryScreen& g) {
         g.Tap("cavesButton");
         g.Tap("caveButton_6", 2);
     },
     true},
    {"the skins from the mine", [](EveryScreen& g) { g.Tap("skinsButton"); }},
    {"the classic menu", [](EveryScreen& g) { g.OpenClassic(); }},
    {"the consent form", [](EveryScreen& g) { g.Tap("classicButton"); }},
    {"a classic run", [](EveryScreen& g) { g.StartRun(); }},
    {"a run's game over", [](EveryScreen& g) { g.LoseRun(); }},
    {"the classic upgrades",
     [](EveryScreen& g) {
         g.OpenClassic();
         g.Tap("classicUpgradesButton");
     }},
    {"the classic skins",
     [](EveryScreen& g) {
         g.OpenClassic();
         g.Tap("classicSkinsButton");
     }},
    {"the classic caves",
     [](EveryScreen& g) {
         g.OpenClassic();
         g.Tap("classicCavesButton");
     }},
    {"the intermission",
     [](EveryScreen& g) {
         g.Tap("classicButton");
         g.Tap("consentAccept");
         g.Tap("videoConsentAllow");
         g.Tap("playButton", 2);
         GameManager::health = 0;
         g.Tap("reviveButton");
         ASSERT_TRUE(g.Shown("intermissionClose"));
     }},
};

TEST_F(EveryScreen, APauseAndAKillOnAnyScreenKeepWhatThePlayerHad) {
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        std::filesystem::remove_all(options.data);
        std::filesystem::create_directories(options.data);
        PlayAWhile();
        screen.reach(*this);
        const std::string had = Had(!screen.betweenCaves);
        Ok("pause");
        Kill();
        ASSERT_TRUE(Launch());
        EXPECT_EQ(Had(!screen.betweenCaves), had);
        Kill();
    }
}

} // namespace
} // namespace delvari::save_test
