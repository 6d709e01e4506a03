/*
 * Ends the game while a reward is still on its way to the balance, launches it on what was saved
 * and checks that the reward is there once, neither lost nor doubled. The mission and chest tests
 * note the total before the reward, step frame by frame to a chosen moment, then end the game by
 * pause or quit, each time in a fresh game. The classic test does the same with a balance so near
 * its largest value that the flying coins do not fit.
 */
#include "SaveFixture.h"

#include "classic/GameManager.h"
#include "session/dive/SessionHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/missions/MissionCompleted_RewardCoins.h"
#include "session/treasure/TreasureHuntHandler.h"

#include <fmt/format.h>

#include <limits>

using delvari::classic::GameManager;

namespace delvari::save_test {
namespace {

using Balance = CoinHandler::Balance;

/// A reward earned a moment before the game ends: it is the player's from then on, so the next launch
/// brings it back exactly once, whether or not its coins had landed.
struct RewardsInFlight : SavedGame {
    // Checks before it steps, so a condition already met costs no frame.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i, Ok("step 1"))
            if (done()) return true;
        return false;
    }
    /// Taps the control once it shows and takes a press; false when it never did.
    bool Tap(const std::string& control, int limit = 600) {
        // The press itself is the condition: a refused tap is tried again on the next frame, and
        // the first one taken ends the wait, so the control is pressed once.
        const bool tapped = StepUntil([&] { return game->Run("tap " + control)["ok"].get<bool>(); }, limit);
        Ok("step 30");
        return tapped;
    }
    /// A game of its own, launched and standing at its home base with nothing in flight.
    void Fresh() {
        std::filesystem::remove_all(options.data);
        std::filesystem::create_directories(options.data);
        game = std::make_unique<Harness>(options);
        // Written before the launch, as a write is refused while the game runs.
        Ok("write main_global.info coins int 150000");
        ASSERT_TRUE(Launch());
        Ok("step 60");
        // Coins still owed here would land later and be mistaken for part of the reward under
        // test.
        ASSERT_EQ(coins().Owed(Balance::Bank), 0);
        ASSERT_EQ(coins().Owed(Balance::Pocket), 0);
    }
    // Adds bank and pocket, so a reward counts the same in whichever it ends up. Coins still owed
    // are left out, and the first operand is widened so that the sum is not made in int.
    long long Total() { return static_cast<long long>(coins().coins()) + coins().pocketCoins(); }
    /// Ends the game as a phone does, by a pause that the system follows with a kill or by a quit, and
    /// launches it again on what it saved.
    void EndAndLaunch(const std::string& how) {
        Ok(how);
        Kill();
        ASSERT_TRUE(Launch());
    }
};

const char* const ends[] = {"pause", "quit"};

TEST_F(RewardsInFlight, AMissionsRewardComesBackOnceAfterAKillWhileItsBannerShows) {
    const struct {
        const char* moment;
        std::function<bool(const MissionCompleted_RewardCoins&, const CoinHandler&)> reached;
    } moments[] = {
        {"the banner sliding in", [](auto& banner, auto&) { return !banner.pendingRewards().empty(); }},
        {"its coin flying",
         [](auto& banner, auto& coins) {
             // The banner has passed the reward on and the pocket has not received it: the amount
             // exists only as a debt, which the save has to include.
             return banner.pendingRewards().empty() && coins.Owed(Balance::Pocket) > 0;
         }},
    };
    for (const auto& moment : moments)
        for (const std::string how : ends) {
            SCOPED_TRACE(fmt::format("{}, then {}", moment.moment, how));
            Fresh();
            auto* missions = DailyMissionController::Find(game->world())->missionManager();
            missions->LoadMission(0, "Gem Gatherer", false);
            const int reward = missions->GetMissionReward(0);
            ASSERT_GT(reward, 0);
            // Noted before the goal is met, so the total after the launch must exceed it by
            // exactly one reward.
            const long long had = Total();
            // Reaches the mission's goal without mining; the frames stepped below then bring up
            // the banner.
            missions->mission_gemsCollected_session = 10;
            const auto& banner = Find<MissionCompleted_RewardCoins>();
            ASSERT_TRUE(StepUntil([&] { return moment.reached(banner, coins()); }, 300));
            ASSERT_TRUE(banner.currentlyShowingMissionCompletePanel);
            EndAndLaunch(how);
            EXPECT_EQ(Total(), had + reward);
            // The launch made a new game, so the manager has to be looked up again; the earlier
            // pointer belonged to the one that was killed.
            missions = DailyMissionController::Find(game->world())->missionManager();
            EXPECT_TRUE(missions->IsMissionCompleted(0)) << "so it pays no more today";
            Ok("step 600");
            EXPECT_EQ(Total(), had + reward) << "and nothing flies in after the launch";
            Kill();
        }
}

TEST_F(RewardsInFlight, AFoundChestsRewardComesBackOnceAfterAKillWhileItsPanelShows) {
    const struct {
        const char* moment;
        std::function<bool(const TreasureHuntHandler&)> reached;
    } moments[] = {
        {"the chest just taken", [](auto& hunt) { return !hunt.searchingForTreasures_byCave; }},
        {"\"Treasure found!\" showing",
         [](auto& hunt) { return hunt.panel_treasureFound->activeInHierarchy(); }},
    };
    for (const auto& moment : moments)
        for (const std::string how : ends) {
            SCOPED_TRACE(fmt::format("{}, then {}", moment.moment, how));
            Fresh();
            auto& hunt = Find<TreasureHuntHandler>();
            pf::Object* pickaxe = game->world().FindWithTag("pickaxe");
            // Out of the base, long after an autosave, with the wait over: a hunt starts.
            pickaxe->SetPosition({20, 0, 0});
            pickaxe->Teleported();
            Find<SessionHandler>().timePassedSinceLastAutosave = 10;
            hunt.timePassedSinceLastHunt_byCave = hunt.defaultTimeUntilNextHunt;
            ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(hunt.active_treasure); }, 60));
            Ok("step 240");
            const int reward = TreasureHuntHandler::RewardOf(hunt.randomTreasureIndex_byCave).coins;
            const long long had = Total();
            // Kept apart from the total to prove, just before the end, that the bank has not yet
            // been paid.
            const int bank = coins().coins();
            const pf::Vec3 at = hunt.active_treasure->position();
            // Puts the pickaxe on the chest, which takes it in the following frames.
            pickaxe->SetPosition({at.x, at.y, 0});
            pickaxe->Teleported();
            ASSERT_TRUE(StepUntil([&] { return moment.reached(hunt); }, 120));
            ASSERT_EQ(coins().coins(), bank) << "its coins have not landed yet";
            EndAndLaunch(how);
            EXPECT_EQ(Total(), had + reward);
            EXPECT_FALSE(Find<TreasureHuntHandler>().searchingForTreasures_byCave) << "the hunt is over";
            Ok("step 600");
            EXPECT_EQ(Total(), had + reward) << "and nothing flies in after the launch";
            Kill();
        }
}

TEST_F(RewardsInFlight, AClassicRunKilledWithCoinsFlyingAtTheBalancesCapKeepsTheCap) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    Fresh();
    ASSERT_TRUE(Tap("classicButton"));
    // The results are ignored, since a form that does not come up within 60 frames needs no
    // answer.
    for (const char* no : {"consentDecline", "videoConsentDeny"})
        Tap(no, 60);
    ASSERT_TRUE(Tap("playButton"));
    ASSERT_TRUE(GameManager::ingame);
    // Leaves room for five coins. With 20 in flight a plain sum would pass the largest 64-bit
    // value by 15, so the save has to stop at the cap.
    GameManager::coins = most - 5;
    // Plays in slices of 0.1, at most 300 of them, to stop while the coins are still flying; one
    // long stretch could let them land.
    for (int i = 0; i < 300 && GameManager::coinsOwed <= 5; ++i)
        Ok("play 0.1");
    ASSERT_GT(GameManager::coinsOwed, 5) << "a gem's coins in flight, more than the balance has room for";
    ASSERT_LT(GameManager::coins, most) << "not yet landed";
    Ok("pause");
    Kill();
    // Read from the file before the launch, which shows that the cap was already kept when saving
    // and not first applied on loading.
    EXPECT_EQ(disk().Open("Delvari.save").Get<std::int64_t>("coins"), most);
    ASSERT_TRUE(Launch());
    EXPECT_EQ(GameManager::coins, most);
}

} // namespace
} // namespace delvari::save_test
