// Classic pickups in a real run: chests pay once, pops play out, and a restart never loses or breaks a
// flight.
#include "ClassicPlay.h"
#include "classic/GemDetecting.h"
#include "classic/TreasureSpawning.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "session/pickups/GemValueContainer.h"

#include <algorithm>
#include <vector>

using delvari::classic::GameManager;
using delvari::classic::GemDetecting;
using delvari::classic::TreasureSpawning;

namespace delvari::testing {
namespace {

struct Pickups : ClassicPlay {
    static constexpr std::int64_t chestPay = 6000; ///< The first cave's chest, in the first run.
    GemDetecting& Detector() { return Find<GemDetecting>(); }
    pf::Object& Chest() { return *Find<TreasureSpawning>().currentTreasureObject(); }
    void Touch(pf::Object& withCollider) {
        Detector().OnTriggerEnter(*withCollider.GetInChildren<pf::Collider>());
    }
    void Seconds(double s) { Ok("step " + std::to_string(static_cast<int>(s * 60))); }
    /// A gem of the run, still worth something.
    pf::Object* AGem() {
        for (pf::Object* gem : game->world().FindAllWithTag("Gem"))
            if (auto* worth = gem->Get<GemValueContainer>();
                worth && worth->_value > 0 && gem->name != "NormalCoin")
                return gem;
        return nullptr;
    }
    /// A run whose chest and then a gem are taken, both of their coins still on their way: `owed` is what
    /// they bring to the balance, which stood at `before`.
    void SetCoinsFlying(std::int64_t& before, std::int64_t& owed) {
        Launch();
        OpenClassic();
        StartRun();
        Touch(Chest());
        Ok("tap openTreasureButton");
        Seconds(3.5); // the chest's coins are on their way
        pf::Object* gem = AGem();
        ASSERT_NE(gem, nullptr);
        const auto* value = gem->Get<GemValueContainer>();
        const auto pay = GemDetecting::Shares(static_cast<double>(value->_value), value->_size,
                                              value->_rarityPool, false, 1);
        before = GameManager::coins;
        owed = pay.coins * pay.share + pay.rest + chestPay;
        Touch(*gem);
        Ok("step 5"); // mid-pop, mid-flight
    }
};

TEST_F(Pickups, AChestTouchedByManyCollidersPaysOnceAndPopsWhileTheNextIsPlaced) {
    Launch();
    OpenClassic();
    StartRun();
    pf::Ref<pf::Object> chest = &Chest();
    const std::int64_t before = GameManager::coins;
    Touch(*chest);
    pf::Ref<pf::Object> next = &Chest();
    Touch(*chest); // the pickaxe's other colliders
    Touch(*chest);
    EXPECT_EQ(&Chest(), next.get());
    EXPECT_NE(next.get(), chest.get());
    Seconds(0.3);
    ASSERT_TRUE(chest) << "the pop plays out";
    EXPECT_GT(chest->localScale.x, 1);
    Seconds(1);
    EXPECT_FALSE(chest);
    Ok("tap openTreasureButton");
    EXPECT_FALSE(Shown("openTreasureButton"));
    Seconds(10);
    EXPECT_EQ(GameManager::coins - before, chestPay);
    EXPECT_FALSE(Find<GemDetecting>().treasurePanelRoot->activeSelf());
}

TEST_F(Pickups, TheChestsBannerShowsThatChestThenWhatItGaveAndEndsWithItsRun) {
    Launch();
    OpenClassic();
    StartRun();
    auto& banner = *Detector().treasurePanelRoot;
    auto picture = [&banner] { return banner.Find("Chest")->Get<pf::Image>()->sprite; };
    for (int chest = 0; chest < 2; ++chest) {
        const std::string inRock = Chest().Find("Sprite")->Get<pf::SpriteRenderer>()->sprite;
        Touch(Chest());
        Seconds(0.5);
        EXPECT_EQ(picture(), inRock);
        if (chest == 1) break; // left unopened
        Ok("tap openTreasureButton");
        EXPECT_EQ(picture(), inRock.substr(0, inRock.rfind("_closed")) + "_open");
        EXPECT_EQ(banner.Find("Reward/Pay")->Get<pf::Label>()->text(), "+6.0K");
        EXPECT_FALSE(Shown("openTreasureButton"));
        Seconds(10);
        EXPECT_FALSE(banner.activeSelf()) << "it goes once the chest has paid";
    }
    ASSERT_TRUE(Shown("openTreasureButton"));
    LoseRun();
    EXPECT_FALSE(banner.activeSelf()) << "an unopened chest's banner ends with its run";
    Ok("tap restartButton");
    Seconds(1);
    EXPECT_FALSE(Shown("openTreasureButton")) << "and is not there in the next";
}

TEST_F(Pickups, ARestartDuringAPopAndAFlightKeepsPaying) {
    std::int64_t before = 0, owed = 0;
    ASSERT_NO_FATAL_FAILURE(SetCoinsFlying(before, owed));
    GameManager::health = 0;
    Ok("step 2");
    Ok("tap restartButton");
    EXPECT_TRUE(GameManager::ingame);
    Seconds(10);
    // None of the chest's coins had landed yet: all of them and all of the gem's land after the restart.
    EXPECT_EQ(GameManager::coins - before, owed);
}

TEST_F(Pickups, CoinsStillFlyingWhenTheGameClosesAreThereAtTheNextLaunch) {
    // Quit during the run; sent to the background and ended there; or back to the mine at the game over,
    // where the classic loop and its flights stand still, and quit.
    for (const std::string way : {"quit", "kill", "mine"}) {
        SCOPED_TRACE(way);
        std::int64_t before = 0, owed = 0;
        ASSERT_NO_FATAL_FAILURE(SetCoinsFlying(before, owed));
        if (way == "mine") {
            GameManager::health = 0;
            Ok("step 2");
            Ok("tap menuButton");
            Seconds(1);
            Ok("tap backToMineButton");
            ASSERT_EQ(Ok("state")["loop"], "session");
        }
        Ok("pause");
        Ok(way == "kill" ? "kill" : "quit");
        Ok("launch");
        FinishLoading();
        EXPECT_EQ(GameManager::coins - before, owed);
    }
}

TEST_F(Pickups, AChestTakenAndNotYetOpenedIsPaidAtTheNextLaunch) {
    for (const std::string way : {"quit", "kill"}) {
        SCOPED_TRACE(way);
        Launch();
        OpenClassic();
        StartRun();
        const std::int64_t before = GameManager::coins;
        Touch(Chest());
        Seconds(1);
        ASSERT_TRUE(Shown("openTreasureButton")) << "the chest waits to be opened";
        Ok("pause");
        Ok(way == "kill" ? "kill" : "quit");
        Ok("launch");
        FinishLoading();
        EXPECT_EQ(GameManager::coins - before, chestPay);
    }
}

TEST_F(Pickups, AGemsCoinsLeapToTheCounterEachFromADepthOfItsOwn) {
    Launch();
    OpenClassic();
    StartRun();
    pf::Object* gem = AGem();
    ASSERT_NE(gem, nullptr);
    Touch(*gem);
    Ok("step 1");
    const auto coins = game->world().FindAllWithTag("tweenedCoin");
    ASSERT_FALSE(coins.empty());
    pf::Ref<pf::Object> coin = coins.front();
    const float z = coin->localPosition.z;
    EXPECT_GE(z, -20);
    EXPECT_LE(z, -2);
    EXPECT_EQ(coin->localRotation, -90);
    std::vector<pf::Vec3> way;
    while (coin && way.size() < 600) {
        way.push_back(coin->localPosition);
        Ok("step 1");
    }
    ASSERT_FALSE(coin) << "it lands";
    // Its way bows up above the straight line from where it waited to where it landed, by half a unit.
    const pf::Vec3 from = way.front(), to = way.back();
    float rise = 0;
    for (const pf::Vec3& at : way) {
        const float along = (at.x - from.x) / (to.x - from.x);
        rise = std::max(rise, at.y - (from.y + along * (to.y - from.y)));
        EXPECT_NEAR(at.z, z, 1e-4f) << "at its own depth all the way";
    }
    EXPECT_NEAR(rise, 0.5f, 0.05f);
}

} // namespace
} // namespace delvari::testing
