/*
 * Lets a seeded bot play one minute of game time per seed and checks that the pickaxe digs its way
 * onward. In each frame the bot sets the input, the game advances, and the new position is tested
 * against the rock and the bot's hit count. Passing through rock is judged for each seed, the pace
 * as an average over the seeds, and the stall by the worst seed.
 */
#include "drive/Bot.h"
#include "game/Play.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <fmt/format.h>

using namespace delvari;
using BotDigging = delvari::testing::Play;

namespace {

constexpr int minutes = 1;
constexpr int seeds = 6;
// Must agree with the 1/60 second given to Frame: 3600 frames make 60 seconds.
constexpr float framesAMinute = 3600;

/// Whether the pickaxe's centre lies in solid rock: it went through instead of digging.
bool InsideRock(pf::World& world, const pf::Object& pickaxe) {
    auto* physics = pf::Physics::Of(world);
    const pf::Vec3 at = pickaxe.position();
    // The tiny radius stands for a point. The tag is looked for on the collider's parent, and a
    // collider without a parent is passed over.
    for (auto* collider : physics->OverlapCircle(pickaxe.stage(), {at.x, at.y}, 0.01f))
        if (collider->object().parent() && collider->object().parent()->CompareTag("Ground")) return true;
    return false;
}

} // namespace

TEST_F(BotDigging, TwoThumbsDigOnwardAtTheMeasuredPace) {
    int hits = 0;
    float metres = 0, longestStall = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        Launch();
        FinishLoading();
        Bot bot(static_cast<std::uint64_t>(seed));
        auto& world = game->world();
        auto* pickaxe = world.FindWithTag("pickaxe");
        ASSERT_NE(pickaxe, nullptr);
        int throughRock = 0;
        float advanceWithoutHit = 0, lastX = pickaxe->position().x;
        int hitsSeen = 0;
        for (int frame = 0; frame < minutes * framesAMinute; ++frame) {
            // The input has to be set before the frame that is to use it.
            bot.Act(world, game->app()->input());
            game->app()->Frame(1.0f / 60);
            throughRock += InsideRock(world, *pickaxe);
            const float x = pickaxe->position().x;
            // lastX stays at the place of the latest hit. A hit at x = 4 followed by a drift to
            // 5.2 gives 1.2, still under the limit of 1.5; moving back gives a negative value,
            // which max ignores.
            if (bot.tally().hits == hitsSeen)
                advanceWithoutHit = std::max(advanceWithoutHit, x - lastX);
            else
                lastX = x, hitsSeen = bot.tally().hits;
        }
        const auto& tally = bot.tally();
        hits += tally.hits;
        metres += tally.x - tally.startX;
        longestStall = std::max(longestStall, tally.longestStall);
        EXPECT_EQ(throughRock, 0) << "seed " << seed;
        EXPECT_LT(advanceWithoutHit, 1.5f) << "seed " << seed << ": the pickaxe moved on without mining";
        // Ends this seed's game before the next Launch. The world reference and the pickaxe
        // pointer must not be used after this.
        game.reset();
    }
    const float perMinute = 1.0f / (seeds * minutes);
    RecordProperty("hitsPerMinute", fmt::format("{:.1f}", hits * perMinute));
    RecordProperty("metresPerMinute", fmt::format("{:.1f}", metres * perMinute));
    std::printf("bot: %.1f hits and %.1f m a minute, longest stall %.1f s\n", hits * perMinute,
                metres * perMinute, longestStall);
    // Over six one-minute runs this asks for 300 hits and, below, 108 metres in total, so a slow
    // seed can be made up by a quick one.
    EXPECT_GE(hits * perMinute, 50);
    EXPECT_GE(metres * perMinute, 18);
    EXPECT_LT(longestStall, 4) << "pinned";
}
