// A player's whole way through the classic loop and back, by touch, and again after a relaunch.
#include "ClassicPlay.h"
#include "classic/CaveUnlocking.h"
#include "classic/FileAccess.h"
#include "classic/GameOverGemsDisplay.h"
#include "classic/GemCollectionTracker.h"
#include "classic/GemSpawning.h"
#include "classic/PickaxeSkinManager.h"
#include "drive/Bot.h"
#include "platform/app/Application.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Storage.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/stats/StatisticsHandler.h"

using delvari::classic::CaveUnlocking;
using delvari::classic::FileAccess;
using delvari::classic::GameManager;
using delvari::classic::GameOverGemsDisplay;
using delvari::classic::GemCollectionTracker;
using delvari::classic::PickaxeSkinManager;

namespace delvari::testing {
namespace {

constexpr std::int64_t savedCoins = 20000;

struct ClassicLoop : ClassicPlay {
    /// The bot digs until the run ends; false if it is still on after `seconds`.
    bool DigUntilGameOver(double seconds) {
        Ok("step 1"); // the last fingers' lifts come first
        Bot bot(7, Bot::Habits{.restartsRuns = false});
        auto& app = *game->app();
        for (int frame = 0; frame < seconds * 60 && GameManager::ingame; ++frame) {
            bot.Act(app.world(), app.input());
            app.Frame(Bot::frameSeconds);
        }
        bot.Release(app.input());
        return !GameManager::ingame;
    }
    /// What must not move while the classic loop runs.
    nlohmann::json Session() {
        auto state = Ok("state");
        auto& stats = Find<StatisticsHandler>();
        return {state["coins"], state["pocketCoins"],       state["oxygen"], state["x"], state["y"],
                state["level"], stats.stats_totalTimeInGame};
    }
    std::string Worn(const char* loop) {
        pf::Object* root = game->world().roots().front();
        for (pf::Object* r : game->world().roots())
            if (r->name == loop) root = r;
        return root->Find("Pickaxe/PickaxeSprite/Head")->Get<pf::SpriteRenderer>()->sprite;
    }
};

TEST_F(ClassicLoop, FromTheSessionThroughTwoRunsAndShopsAndBack) {
    Launch([](const std::filesystem::path& data) {
        pf::Storage(data).Save("coins", savedCoins, FileAccess::SaveFile);
    });
    FinishLoading();
    Ok("step 60");
    const auto before = Session();
    OpenClassic();

    // The first run: a first-time player starts at 60, and every counted hit costs health.
    StartRun();
    EXPECT_FLOAT_EQ(GameManager::health, 60);
    int hits = 0;
    Find<GameManager>().impactSpawner->onImpact.Add([&hits] { ++hits; });
    Ok("play 10");
    EXPECT_GT(hits, 3);
    EXPECT_NEAR(GameManager::health, 60 - 0.3f * static_cast<float>(hits), 0.31f);
    ASSERT_TRUE(DigUntilGameOver(300)) << Ok("state").dump() << hits;
    int gems = 0;
    for (const auto& entry : GemCollectionTracker::I->AllEntries())
        gems += entry.count;
    EXPECT_GT(gems, 0);
    Ok("step 200");
    EXPECT_EQ(Find<GameOverGemsDisplay>().content->children().size(), static_cast<std::size_t>(gems));

    // The shops: an upgrade, a skin and a cave.
    Ok("tap menuButton");
    Ok("step 20");
    Ok("tap classicUpgradesButton");
    Ok("step 20");
    std::int64_t coins = GameManager::coins;
    Ok("tap upgradeButton_Luck");
    EXPECT_EQ(GameManager::luckLevel, 1);
    EXPECT_EQ(GameManager::coins, coins - 50);
    EXPECT_FALSE(GameManager::firstTimeUser);
    Ok("step 40");
    Ok("tap close");
    Ok("tap classicSkinsButton");
    Ok("step 20");
    coins = GameManager::coins;
    Ok("tap buySkin_Iron");
    Ok("step 20");
    Ok("tap confirmBuySkinButton");
    EXPECT_EQ(GameManager::coins, coins - 1000);
    EXPECT_EQ(Find<PickaxeSkinManager>().equippedSkin, "Iron");
    Ok("tap close");
    Ok("tap classicCavesButton");
    Ok("step 20");
    coins = GameManager::coins;
    Ok("tap unlockCave_2");
    EXPECT_EQ(GameManager::coins, coins - 8000);
    Ok("tap close");
    Ok("tap classicCave_2");
    EXPECT_EQ(Ok("state")["classic"]["cave"], 2);
    Ok("tap close");

    // The second run, in the new cave, ends when health is gone, as a hazard's hit would take it.
    StartRun();
    EXPECT_FLOAT_EQ(GameManager::health, 100);
    Ok("play 5");
    GameManager::health = 0;
    Ok("step 2");
    EXPECT_FALSE(GameManager::ingame);
    Ok("tap menuButton");
    Ok("step 20");
    Ok("tap backToMineButton");
    Ok("step 2");
    EXPECT_EQ(Ok("state")["loop"], "session");
    auto after = Session();
    // The frames of the taps between the loops run the session a moment longer: no more than that.
    EXPECT_NEAR(after[6].get<float>(), before[6].get<float>(), 0.2f);
    after[6] = before[6];
    EXPECT_EQ(after, before);
    EXPECT_EQ(Worn("Session"), "skins/iron");
    EXPECT_EQ(Worn("Classic"), "skins/iron");

    // All of it holds after a quit and a launch, with the coins the run's end left in flight.
    const std::int64_t kept = GameManager::SavedCoins();
    Ok("quit");
    Ok("launch");
    FinishLoading();
    EXPECT_EQ(GameManager::coins, kept);
    EXPECT_EQ(GameManager::luckLevel, 1);
    EXPECT_EQ(Ok("state")["classic"]["cave"], 2);
    EXPECT_EQ(Find<PickaxeSkinManager>().equippedSkin, "Iron");
    EXPECT_EQ(Worn("Session"), "skins/iron");
    OpenClassic();
    EXPECT_TRUE(Find<CaveUnlocking>().caves.front().isUnlocked);
}

} // namespace
} // namespace delvari::testing
