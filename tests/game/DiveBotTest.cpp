/*
 * Plays four seeded bot dives and checks that the coins balance. Each case launches its own game,
 * speeds up the oxygen drain and tallies coins gained and lost through event handlers while the
 * bot plays frame by frame. Once the coins in flight have landed, bank plus pocket plus losses
 * must equal the starting sum plus what was collected and given.
 */
#include "drive/Bot.h"
#include "game/Play.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/DiveEvents.h"
#include "session/dive/OxygenHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/pickups/GemDetector.h"

#include <array>

using namespace delvari;
using DiveBot = delvari::testing::Play;

namespace {

constexpr int minutes = 2;
constexpr int framesAMinute = 3600;
/// Air for 40 seconds: a careless dive runs out twice, the second time for good, before the first
/// checkpoint would refill it.
constexpr float quickDrain = 2.5f;
constexpr int settleFrames = 1200;

struct Ledger {
    long long collected = 0, lost = 0;
    long long gifts = 0; ///< The coin that comes with the new cave's prompt.
};

struct Case {
    std::uint64_t seed;
    bool goesHomeForAir;
};

constexpr std::array<Case, 4> cases = {{{1, true}, {2, true}, {3, false}, {4, false}}};

/// No coin is on its way to the pocket or the bank.
bool Settled(pf::World& world, const SessionHandler& session) {
    return world.FindAllWithTag("tweenedCoin").empty() && !session.spawningTweenedSecuredCoins &&
           !session.collectingCoinsFromPocketToCoins;
}

} // namespace

TEST_F(DiveBot, EveryCoinCollectedIsBankedCarriedOrLost) {
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "seed " << c.seed << (c.goesHomeForAir ? "" : ", forgets the air"));
        Launch();
        FinishLoading();
        auto& world = game->world();
        auto& coins = Find<CoinHandler>();
        auto& session = Find<SessionHandler>();
        Find<OxygenHandler>().oxygen_substractor = quickDrain;
        Ledger ledger;
        // The handlers hold a reference to this pass's ledger, so they must be cleared before it
        // goes out of scope.
        GemDetector::OnValueCollected.Add([&ledger](std::int64_t value) { ledger.collected += value; });
        DiveEvents::OnPocketLost.Add([&ledger](int lost) { ledger.lost += lost; });
        // Counts the pocket too, so moving coins from pocket to bank leaves the sum unchanged.
        const long long start = coins.coins() + coins.pocketCoins();

        Bot bot(c.seed, {.goesHomeForAir = c.goesHomeForAir});
        auto& tutorial = Find<TutorialHandler>();
        for (int frame = 0; frame < minutes * framesAMinute; ++frame) {
            // Read before the frame runs, so a prompt that closes during it counts as one gift.
            const bool prompt = tutorial.NewCavePromptShown();
            bot.Act(world, game->app()->input());
            game->app()->Frame(Bot::frameSeconds);
            if (prompt && !tutorial.NewCavePromptShown()) ++ledger.gifts;
        }
        bot.Release(game->app()->input());
        // A coin still in flight could be missing from both balances, so the sums wait for it.
        EXPECT_TRUE(StepUntil([&] { return Settled(world, session); }, settleFrames));

        EXPECT_GT(ledger.collected, 0);
        // For example, 100 at the start, 50 collected, 1 given and 20 lost must leave 131 in bank
        // and pocket.
        EXPECT_EQ(coins.coins() + coins.pocketCoins() + ledger.lost, start + ledger.collected + ledger.gifts);
        if (c.goesHomeForAir) {
            EXPECT_GT(bot.tally().tripsHome, 0);
            EXPECT_EQ(ledger.lost, 0) << "it went home in time";
            EXPECT_GT(coins.coins(), start) << "it banked";
        } else {
            EXPECT_GT(ledger.lost, 0) << "a dive failed for lack of air";
            EXPECT_GT(bot.tally().panelsClosed, 0);
        }
        GemDetector::OnValueCollected.Clear();
        DiveEvents::OnPocketLost.Clear();
        game.reset();
    }
}
