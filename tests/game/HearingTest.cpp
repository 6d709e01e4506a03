// What a player hears and feels while playing, as the driver's `sounds` tells it.
#include "HazardPlay.h"

#include "caves/hazards/FallingHazards.h"
#include "session/settings/SettingsHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

using delvari::classic::GameManager;

namespace delvari::testing {
namespace {

using Json = nlohmann::json;

/// How many of `heard` are one of `names`.
int CountOf(const Json& heard, std::initializer_list<const char*> names) {
    return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const Json& clip) {
        return std::any_of(names.begin(), names.end(), [&](const char* name) { return clip == name; });
    }));
}
int Hits(const Json& clips) { return CountOf(clips, {"hit", "hit2", "hit3"}); }

/// A launched game with every cave of the mine within reach.
struct Hearing : HazardPlay {
    Json Sounds() { return Ok("sounds"); }
    /// The bot digs for `seconds`; answers its count of hits and what was heard meanwhile.
    std::pair<int, Json> Dig(int seconds, const std::string& way = "") {
        Sounds();
        const int hits = Ok(fmt::format("play {} {}", seconds, way))["hits"].get<int>();
        return {hits, Sounds()};
    }
    /// A hit clip for nearly every hit, and a tap of the phone for each with "Vibrate when mining" on (as
    /// a fresh game has it): a hit's object may still wait for its first frame as play ends, and its tap
    /// comes just after its sound.
    static void ExpectAHitClipEach(int hits, const Json& heard, bool taps = true) {
        EXPECT_LE(Hits(heard["clips"]), hits);
        EXPECT_GE(Hits(heard["clips"]), hits - 1) << heard.dump();
        const int hapticsOfHits = Hits(heard["clips"]) - 1;
        EXPECT_GE(static_cast<int>(heard["haptics"].size()), taps ? hapticsOfHits : 0);
    }
    void SetSwitches(bool mining) {
        // The menu bar comes back once the pickaxe has come to rest.
        ASSERT_TRUE(StepUntil([this] { return game->Run("tap settingsButton")["ok"].get<bool>(); }));
        Ok("step 30");
        auto& settings = Find<SettingsHandler>();
        // The interface's taps (the coins that land, the buttons) are not the mining's.
        if (settings.setting_vibrations_UI) Ok("tap interfaceVibrationSwitch");
        if (settings.setting_vibrations_Mining != mining) Ok("tap miningVibrationSwitch");
        Ok("tap closeSettingsButton");
        Ok("step 30");
        ASSERT_EQ(settings.setting_vibrations_Mining, mining);
    }
};

TEST_F(Hearing, AMinuteInTheMineSoundsItsHitsGemsLevelAndBanking) {
    auto& levels = Find<LevelHandler>();
    levels.xp = levels.xpForNextLevel - 1; // the first gem's experience brings the next level
    const Json before = Ok("state");
    auto [hits, dug] = Dig(60);
    EXPECT_GT(hits, 30) << "the bot digs";
    ExpectAHitClipEach(hits, dug);
    const Json after = Ok("state");
    ASSERT_GT(after["pocketCoins"].get<double>(), before["pocketCoins"].get<double>()) << "gems were taken";
    EXPECT_GE(CountOf(dug["clips"], {"gem", "coin"}), 1) << "a pickup sounds: " << dug.dump();
    ASSERT_GT(after["level"].get<int>(), before["level"].get<int>());
    EXPECT_GE(CountOf(dug["clips"], {"levelup"}), 1) << "the level-up panel's fanfare";

    const Json banked = Dig(40, "home").second;
    const Json home = Ok("state");
    ASSERT_GT(home["coins"].get<double>(), after["coins"].get<double>()) << "the pocket was banked";
    EXPECT_GE(CountOf(banked["clips"], {"coin"}), 1) << "the banked coins land with their sound";
}

TEST_F(Hearing, AMinuteOfAClassicRunSoundsItsHitsPickupsAndMusic) {
    ASSERT_NO_FATAL_FAILURE(OpenClassic());
    ASSERT_NO_FATAL_FAILURE(StartRun());
    const int coins = GameManager::coins;
    auto [hits, dug] = Dig(60);
    EXPECT_GT(hits, 30) << "the bot digs";
    ExpectAHitClipEach(hits, dug);
    ASSERT_GT(GameManager::coins, coins) << "gems were taken";
    EXPECT_GE(CountOf(dug["clips"], {"gem", "coin"}), 1) << "a pickup sounds: " << dug.dump();
    EXPECT_EQ(CountOf(dug["playing"], {"cave"}), 1) << "the run's music: " << dug.dump();

    ASSERT_NO_FATAL_FAILURE(LoseRun());
    EXPECT_EQ(CountOf(Sounds()["playing"], {"cave"}), 0) << "the game over holds the music";
}

TEST_F(Hearing, VibrateWhenMiningSaysWhetherAHitTapsThePhoneInBothLoops) {
    for (bool classic : {false, true}) {
        for (bool mining : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, vibrate when mining {}", classic ? "classic" : "mine", mining));
            ASSERT_NO_FATAL_FAILURE(SetSwitches(mining));
            if (classic) {
                ASSERT_NO_FATAL_FAILURE(ToClassic());
                ASSERT_NO_FATAL_FAILURE(StartRun());
            }
            auto [hits, dug] = Dig(20);
            EXPECT_GT(hits, 5) << "the bot digs";
            ExpectAHitClipEach(hits, dug, mining);
            EXPECT_LE(static_cast<int>(dug["haptics"].size()), mining ? Hits(dug["clips"]) : 0) << dug.dump();
            if (classic) {
                ASSERT_NO_FATAL_FAILURE(LoseRun());
                ASSERT_NO_FATAL_FAILURE(ToMine());
            }
        }
    }
}

TEST_F(Hearing, ABeeBuzzesWhileItFliesStandsStillWithItsLoopAndFallsSilentOnceGone) {
    const int beeKind = 12;
    ASSERT_NO_FATAL_FAILURE(ToClassic());
    ASSERT_NO_FATAL_FAILURE(StartRun());
    // A whole wave, as it comes.
    classicCave->currentCaveID = beeKind + 1;
    events->caveEventTimer = 200;
    ASSERT_TRUE(StepUntil([&] { return All(beeKind).size() >= 3; }, 30 * 60));
    EXPECT_GE(CountOf(Sounds()["playing"], {"buzz"}), 1) << "a flying bee buzzes";

    // While the mine runs the run stands still, and so does its buzz.
    ASSERT_NO_FATAL_FAILURE(LoseRun());
    ASSERT_NO_FATAL_FAILURE(ToMine());
    EXPECT_EQ(CountOf(Sounds()["playing"], {"buzz"}), 0) << "held with the classic loop";
    ASSERT_NO_FATAL_FAILURE(ToClassic());
    const auto bees = All(beeKind);
    const auto flying = std::count_if(bees.begin(), bees.end(), [](pf::Object* bee) {
        return !bee->Get<caveEvent_bee>()->mustBeDestroyed;
    });
    EXPECT_EQ(CountOf(Sounds()["playing"], {"buzz"}), flying) << "each bee still in the air buzzes on";

    events->StopWave();
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto all = All(beeKind);
            return std::all_of(all.begin(), all.end(),
                               [](pf::Object* bee) { return bee->Get<caveEvent_bee>()->mustBeDestroyed; });
        },
        60 * 60));
    EXPECT_EQ(CountOf(Sounds()["playing"], {"buzz"}), 0) << "no buzz once the bees are gone";
    ASSERT_NO_FATAL_FAILURE(ToMine());
    EXPECT_EQ(CountOf(Sounds()["playing"], {"buzz"}), 0) << "nor in the mine";
}

TEST_F(Hearing, EachLoopsMusicComesBackAfterTheOther) {
    const auto menuMusic = [&] {
        ASSERT_TRUE(StepUntil([this] { return game->Run("tap settingsButton")["ok"].get<bool>(); }));
        Ok("step 60");
        EXPECT_EQ(CountOf(Sounds()["playing"], {"menu"}), 1) << "the mine's menu loop";
        Ok("tap closeSettingsButton");
        Ok("step 60");
    };
    ASSERT_NO_FATAL_FAILURE(menuMusic());
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_NO_FATAL_FAILURE(ToClassic());
        ASSERT_NO_FATAL_FAILURE(StartRun());
        Ok("step 60");
        EXPECT_EQ(CountOf(Sounds()["playing"], {"cave"}), 1) << "the run's music, visit " << visit;
        ASSERT_NO_FATAL_FAILURE(LoseRun());
        ASSERT_NO_FATAL_FAILURE(ToMine());
        EXPECT_EQ(CountOf(Sounds()["playing"], {"cave"}), 0) << "the run's music waits with its loop";
        ASSERT_NO_FATAL_FAILURE(menuMusic());
    }
}

} // namespace
} // namespace delvari::testing
