#include "SaveFixture.h"

#include "session/camera/CameraMover.h"
#include "session/ground/BrkDestructible.h"

namespace delvari::save_test {
namespace {

/// Pixels dug in `before` that are solid in `after`, and pixels solid in `before` dug in `after`.
std::pair<int, int> Changes(const std::vector<BrkPixel>& before, const std::vector<BrkPixel>& after) {
    int filled = 0, dug = 0;
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        const bool was = before[i].a >= BrkDestructible::solidAlpha,
                   is = after[i].a >= BrkDestructible::solidAlpha;
        filled += !was && is;
        dug += was && !is;
    }
    return {filled, dug};
}

int Dug(const std::vector<BrkPixel>& mask) {
    return static_cast<int>(std::count_if(
        mask.begin(), mask.end(), [](const BrkPixel& p) { return p.a < BrkDestructible::solidAlpha; }));
}

/// Coins still flying to the pocket or the bank have landed.
bool CoinsSettled(SavedGame& game) {
    const auto& coins = game.coins();
    return coins.Owed(CoinHandler::Balance::Bank) == 0 && coins.Owed(CoinHandler::Balance::Pocket) == 0;
}

struct Seen { // NOLINT(bugprone-exception-escape): what could throw lies inside json's own noexcept members
    nlohmann::json state;
    std::vector<ActiveGemData> pickups;
    std::vector<float> chunkXs;
    std::vector<std::vector<BrkPixel>> masks;
};

using RoundTrip = SavedGame;

/// What a player would call the same world: the kept tunnels, the pickups, the pickaxe and the coins.
Seen Look(SavedGame& game) {
    Seen seen;
    seen.state = game.Ok("state");
    auto& caves = game.Find<CaveHandler>();
    seen.pickups = caves.activeGemData_byCave;
    for (const auto& chunk : caves.allGrounds_byCave) {
        if (!chunk) continue;
        seen.chunkXs.push_back(chunk->position().x);
        const auto* mask = chunk->GetInChildren<BrkDestructible>(true);
        seen.masks.push_back(mask ? mask->alphaData : std::vector<BrkPixel>{});
    }
    return seen;
}

TEST_F(RoundTrip, PlaySaveKillAndLaunchGiveTheSameWorld) {
    ASSERT_TRUE(Launch());
    Ok("play 45");
    hub().SaveStuff();
    Seen before = Look(*this);
    const std::vector<float> kept = hub().xPosOfAllSavedGrounds_byCave;
    // Coins that were flying when the save was taken are in it once: as they will be once they land.
    for (int frame = 0; frame < 600 && !CoinsSettled(*this); ++frame)
        Ok("step 1");
    ASSERT_TRUE(CoinsSettled(*this));
    before.state["coins"] = coins().coins();
    before.state["pocketCoins"] = coins().pocketCoins();
    Kill();

    ASSERT_TRUE(Launch());
    const Seen after = Look(*this);
    EXPECT_EQ(after.state["coins"], before.state["coins"]);
    EXPECT_EQ(after.state["pocketCoins"], before.state["pocketCoins"]);
    EXPECT_NEAR(after.state["x"].get<float>(), before.state["x"].get<float>(), 0.05f);
    EXPECT_NEAR(after.state["y"].get<float>(), before.state["y"].get<float>(), 0.05f);

    ASSERT_GE(after.pickups.size(), before.pickups.size());
    for (std::size_t i = 0; i < before.pickups.size(); ++i) {
        EXPECT_EQ(after.pickups[i]._name, before.pickups[i]._name) << i;
        EXPECT_EQ(after.pickups[i]._position, before.pickups[i]._position) << i;
        EXPECT_EQ(after.pickups[i].collected(), before.pickups[i].collected()) << i;
    }

    // Every kept chunk comes back where it was, with the tunnels dug into it; only the pocket freed around
    // the placed pickaxe may be dug further.
    ASSERT_FALSE(kept.empty());
    constexpr int pickaxePocket = 400;
    for (float x : kept) {
        const auto was = std::find(before.chunkXs.begin(), before.chunkXs.end(), x) - before.chunkXs.begin();
        const auto is = std::find(after.chunkXs.begin(), after.chunkXs.end(), x) - after.chunkXs.begin();
        ASSERT_LT(static_cast<std::size_t>(is), after.chunkXs.size()) << "chunk at " << x;
        const auto& old = before.masks[static_cast<std::size_t>(was)];
        const auto& now = after.masks[static_cast<std::size_t>(is)];
        ASSERT_EQ(now.size(), old.size()) << "chunk at " << x;
        const auto [filled, dug] = Changes(old, now);
        EXPECT_EQ(filled, 0) << "chunk at " << x;
        EXPECT_LE(dug, pickaxePocket) << "chunk at " << x;
    }
    EXPECT_GT(Dug(before.masks.front()), 1000) << "the play dug no tunnel";
}

} // namespace
} // namespace delvari::save_test
