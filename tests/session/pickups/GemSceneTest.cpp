/*
 * Plays scripted sessions to check how gem pickups are laid out, revealed, collected, rebuilt
 * after a reload, placed ahead and removed behind. The fixture launches a game before each test;
 * the tests then move objects or write to fields, step the world and look at what the game's own
 * code did. Most of them read the cave's list of records, which outlives the pickups: a record
 * keeps size, value and position, and its link to an object is empty while no pickup stands in the
 * scene. Order matters throughout, since worth and totals have to be read before a touch changes
 * them.
 */
#include "caves/CaveHandler.h"
#include "caves/CaveUnlock.h"
#include "game/Play.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "save/SaveFileHandler.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/levels/LevelHandler.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickups/GemActivator.h"
#include "session/pickups/GemDetector.h"
#include "session/pickups/GemSpawner.h"
#include "session/pickups/GemValueContainer.h"
#include "session/stats/StatisticsHandler.h"

#include <algorithm>

using namespace delvari;

namespace {

/// A fresh game in the first cave, once the loading screen has closed.
struct GemPlay : delvari::testing::Play {
    // Both pointers belong to the game found in SetUp. A test that launches again has to look them
    // up again before using them or records().
    GemSpawner* spawner = nullptr;
    CaveHandler* caves = nullptr;

    void SetUp() override {
        Launch();
        FinishLoading();
        spawner = &Find<GemSpawner>();
        caves = &Find<CaveHandler>();
    }
    // This is the live list, not a copy, so tests can edit it and watch it grow. A spawn may make
    // the vector reallocate, so a reference to one record must not be kept across a spawn.
    std::vector<ActiveGemData>& records() { return caves->activeGemData_byCave; }
    // Goes by tag, so the last cave's final gem, which does not carry this one, is not among the
    // results.
    std::vector<pf::Object*> Pickups() { return game->world().FindAllWithTag("Gem"); }
    // The result is dereferenced unchecked, so this may be called only while a pickaxe is in the
    // world.
    pf::Object& Pickaxe() { return *game->world().FindWithTag("pickaxe"); }
    /// Puts a pickup where the pickaxe is, so that the next physics step finds them touching.
    void BringToPickaxe(pf::Object& pickup) {
        pickup.SetPosition(Pickaxe().position());
        pf::Physics::Of(game->world())->SyncTransforms(pickup.stage());
    }
    // The handler is looked up at each call, so this still reads the right game after a relaunch.
    int Pocket() { return Find<CoinHandler>().pocketCoins(); }
};

} // namespace

TEST_F(GemPlay, AFreshCaveGetsOneGemOfAboutNormalSizePerStartingNode) {
    const auto nodes = game->world().FindAllWithTag("startingNode");
    ASSERT_FALSE(nodes.empty());
    // The loop below indexes the records by node number, so the sizes must match before it starts.
    ASSERT_EQ(records().size(), nodes.size()) << "no final gem outside the last cave";
    EXPECT_FALSE(spawner->spawningPrevGems);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto& record = records()[i];
        ASSERT_TRUE(record._object);
        const auto& worth = *record._object->Get<GemValueContainer>();
        EXPECT_GE(worth._size, 0.95f);
        EXPECT_LE(worth._size, 1.05f);
        // Size and value are held twice, in the record and on the pickup, and must agree exactly,
        // because a reload rebuilds the pickup from the record alone.
        EXPECT_EQ(record._calculatedSize, worth._size);
        EXPECT_EQ(record._calculatedValue, static_cast<float>(worth._value));
        EXPECT_GT(worth._value, 0);
        EXPECT_EQ(record._position, nodes[i]->position());
        EXPECT_EQ(record._object->localScale, pf::Vec3(worth._size));
    }
    auto answer = Ok("find Gem");
    ASSERT_EQ(answer["objects"].size(), nodes.size());
    EXPECT_GT(answer["objects"][0]["value"].get<double>(), 0);
}

// The cases share one gem and their order matters. 2.5 lies between the two limits and keeps the
// state that came before: hidden after 3.0, shown after 2.0, hidden again after 2.9.
TEST_F(GemPlay, AGemShowsOnlyNearThePickaxe) {
    auto& gem = *records().front()._object;
    auto& reveal = *gem.Get<GemActivator>();
    const pf::Vec3 home = Pickaxe().position();
    struct Case {
        float distance;
        bool shown;
    };
    // Shown within 2.1; once shown, hidden only beyond 2.8.
    for (const Case c : {Case{3.0f, false}, Case{2.5f, false}, Case{2.0f, true}, Case{2.5f, true},
                         Case{2.9f, false}, Case{2.5f, false}}) {
        gem.SetPosition(home + pf::Vec3(0, c.distance, 0));
        Ok("step 1");
        // The flag and the two sprites must change together, so that exactly one of gem and
        // question mark is active.
        EXPECT_EQ(reveal.gemVisible, c.shown) << c.distance;
        EXPECT_EQ(reveal.spriteGem->activeSelf(), c.shown);
        EXPECT_EQ(reveal.spriteQuestionMark->activeSelf(), !c.shown);
    }
}

TEST_F(GemPlay, TouchingAGemPaysItsValueOnceThroughAFlyingCoin) {
    auto& gem = *records().front()._object;
    // Worth and rarity are copied before the touch, because taking the gem turns the value on the
    // pickup negative.
    const auto value = gem.Get<GemValueContainer>()->_value;
    const int rarity = gem.Get<GemValueContainer>()->_rarityPool;
    std::vector<std::string> found;
    GemDetector::OnGemFound.Add([&found](const std::string& name) { found.push_back(name); });
    auto& levels = Find<LevelHandler>();
    const int xpBefore = levels.xp;
    const int pocketBefore = Pocket();

    BringToPickaxe(gem);
    // A negative value is the sign that the pickup has been taken. It appears within a few steps,
    // well before the coin lands and the pocket changes.
    ASSERT_TRUE(StepUntil([&] { return gem.Get<GemValueContainer>()->_value < 0; }, 10));
    EXPECT_TRUE(records().front().collected()) << "the record stays, marked as taken";
    EXPECT_EQ(records().size(), 4u);
    EXPECT_EQ(found, std::vector<std::string>{gem.name});
    EXPECT_EQ(levels.xp, xpBefore + rarity * GemDetector::xpPerRarity);
    auto& detector = Find<GemDetector>();
    EXPECT_EQ(detector.gem_summary_title->text(), gem.name);
    EXPECT_EQ(detector.gem_summary_rarity->text(), GemValueContainer::RarityName(rarity));
    EXPECT_EQ(Pocket(), pocketBefore) << "paid only when the coin arrives";

    ASSERT_TRUE(StepUntil([&] { return Pocket() != pocketBefore; }, 400));
    EXPECT_EQ(Pocket(), pocketBefore + value);
    Ok("step 120");
    EXPECT_EQ(Pocket(), pocketBefore + value) << "a taken gem pays no more";
    EXPECT_TRUE(game->world().FindAllWithTag("tweenedCoin").empty());
}

TEST_F(GemPlay, AReloadBringsBackWhatWasNotTakenOnePerFrameWithItsRecordedWorth) {
    // A fresh gem's size lies between 0.95 and 1.05, so finding 1.5 and 1234 on the rebuilt pickup
    // shows that they came from the record and were not rolled anew.
    records()[0]._calculatedSize = 1.5f;
    records()[0]._calculatedValue = 1234;
    records()[0]._localScale = pf::Vec3(1.5f);
    records()[1]._calculatedValue = ActiveGemData::collectedValue;
    // The four fresh records become five. Number 1 is marked as taken and number 4, this copy,
    // gets a name that fits no pickup, which leaves 0, 2 and 3 to come back.
    records().push_back(records()[2]);
    records().back()._name = "No such pickup";
    for (auto* pickup : Pickups())
        game->world().Destroy(pickup);
    Ok("step 1");
    ASSERT_TRUE(Pickups().empty());

    spawner->spawningPrevGems = true; // as the loader raises it
    spawner->GemSpawnerSetup();
    // The call itself brings back the first pickup. The others follow as the world steps, and the
    // flag stays up until the list has been worked through.
    EXPECT_EQ(Pickups().size(), 1u);
    EXPECT_TRUE(spawner->spawningPrevGems);
    ASSERT_TRUE(StepUntil([&] { return !spawner->spawningPrevGems; }, 10));
    EXPECT_EQ(Pickups().size(), 3u) << "all but the taken one and the unknown one";
    EXPECT_EQ(records().size(), 5u) << "no record is added or dropped";

    auto& first = *records()[0]._object;
    EXPECT_EQ(first.Get<GemValueContainer>()->_value, 1234);
    EXPECT_EQ(first.Get<GemValueContainer>()->_size, 1.5f);
    EXPECT_EQ(first.localScale, pf::Vec3(1.5f));
    EXPECT_FALSE(records()[1]._object);
}

TEST_F(GemPlay, TheFirstGemAheadComesWithACoinClusterAndTheNextWithout) {
    const auto before = records().size();
    spawner->SpawnGem({0, 0}, 0.7f, 0.5f);
    const auto afterFirst = records().size();
    EXPECT_GT(afterFirst, before + 1) << "a gem and the coins of a cluster";
    spawner->SpawnGem({1, 0}, 1.0f, 0.5f);
    EXPECT_EQ(records().size(), afterFirst + 1);

    // Bound only after the last spawn, since a growing list could move its records and leave the
    // reference dangling.
    const auto& gem = records().back();
    auto* camera = game->world().FindComponent<pf::Camera>();
    ASSERT_NE(camera, nullptr);
    const auto view = camera->DrawnView();
    const float width = view.max.x - view.min.x;
    // With a view 10 wide whose right edge is at x = 5, the gem is expected at 5 + 0.2 * 10 = 7.
    EXPECT_NEAR(gem._position.x, view.max.x + 0.2f * width, 0.05f) << "a fifth of a screen past the edge";
    EXPECT_EQ(gem._object->Get<GemValueContainer>()->_size, 1.0f);
    // The coins are recorded before their gem. With 4 records before and 9 after, indices 4 to 7
    // are coins and 8 is the gem, which is why the loop stops one short.
    for (auto i = before; i + 1 < afterFirst; ++i) {
        EXPECT_EQ(records()[i]._name, "Coin");
        EXPECT_EQ(records()[i]._calculatedValue, 50);
    }
    EXPECT_EQ(records()[afterFirst - 1]._calculatedSize, 0.7f);
}

TEST_F(GemPlay, AGemPlacedAheadWhileTheLoadingScreenShowsIsNotCountedAsSpawned) {
    auto& stats = Find<StatisticsHandler>();
    auto& loading = *Find<SaveFileHandler>().loadingScreen;
    // The baselines are read anew in each pass, so the second pass measures only its own spawn.
    for (bool shown : {true, false}) {
        loading.SetActive(shown);
        const float gems = stats.stats_totalGemsSpawned;
        const int value = stats.stats_totalValueSpawned;
        const auto placed = records().size();
        spawner->SpawnGem({0, 0}, 1.0f, 0.5f);
        ASSERT_GT(records().size(), placed) << "placed all the same";
        // The gem is recorded after any coins laid with it, so the last record is the gem's.
        const auto worth = records().back()._object->Get<GemValueContainer>()->_value;
        EXPECT_EQ(stats.stats_totalGemsSpawned, gems + (shown ? 0 : 1)) << (shown ? "shown" : "gone");
        EXPECT_EQ(stats.stats_totalValueSpawned, value + (shown ? 0 : worth));
    }
}

TEST_F(GemPlay, TheLastCavesFinalGemThrowsAPartyThenPaysOnceAndStaysTakenAfterALaunch) {
    // The last cave bought, saved by the quit: a launch goes into no cave still locked.
    Find<ConfirmationHandler_caveUnlock>().cavesUnlocked.back() = true;
    Ok("quit");
    // Written between quit and launch: the save made by the quit can no longer overwrite it, and
    // the launch reads it.
    Ok("write main_global.info currentCave int 13");
    Ok("launch");
    FinishLoading();
    spawner = &Find<GemSpawner>();
    caves = &Find<CaveHandler>();
    ASSERT_EQ(caves->currentCave, 13);
    const auto isFinal = [](const ActiveGemData& r) { return r._calculatedValue == 300000; };
    const auto record = std::find_if(records().begin(), records().end(), isFinal);
    ASSERT_NE(record, records().end()) << "a fresh last cave holds the final gem";
    pf::Object& gem = *record->_object;
    EXPECT_FALSE(gem.CompareTag("Gem"));
    ASSERT_NE(gem.Child(1), nullptr);
    pf::Object& party = *gem.Child(1);
    EXPECT_FALSE(party.activeSelf());

    // The pickaxe is at home, where the pocket banks at once: count both.
    const auto worth = [this] { return Pocket() + Find<CoinHandler>().coins(); };
    const int before = worth();
    BringToPickaxe(gem);
    Ok("step 2");
    auto& detector = Find<GemDetector>();
    EXPECT_TRUE(party.activeSelf()) << "the party starts at the touch";
    EXPECT_EQ(detector.gem_summary_rarity->text(), "MEGA");
    // At 60 steps a second this is 10 s, still inside the party. The wait that follows allows 15 s
    // more, enough to reach the payment.
    Ok("step 600");
    EXPECT_EQ(worth(), before) << "nothing is paid during the party's 15 s";
    ASSERT_TRUE(StepUntil([&] { return worth() != before; }, 900));
    EXPECT_EQ(worth(), before + 300000);
    EXPECT_EQ(detector.gem_summary_value->text(), "+" + UITextUpdater::FormatCoinText(300000));
    BringToPickaxe(gem);
    // 20 s is longer than a whole party, so a second payment started by this touch would have
    // arrived by now.
    Ok("step 1200");
    EXPECT_EQ(worth(), before + 300000) << "the final gem pays once";

    Ok("quit");
    Ok("launch");
    FinishLoading();
    const auto& after = Find<CaveHandler>().activeGemData_byCave;
    // Looked up by name this time, because the mark for a taken gem replaces the value of 300000
    // that identified it before.
    const auto kept = std::find_if(after.begin(), after.end(),
                                   [](const ActiveGemData& r) { return r._name == "Final Gem"; });
    ASSERT_NE(kept, after.end());
    EXPECT_TRUE(kept->collected());
    EXPECT_FALSE(kept->_object) << "a taken final gem does not come back";
}

TEST_F(GemPlay, PickupsFarBehindTheBarrierGoButTheirRecordsStay) {
    const auto recorded = records().size();
    ASSERT_GT(recorded, 0u);
    // The barrier follows the base.
    Find<HomeBaseHandler>().SpawnHB({spawner->removeBehindBarrier + 40, 0, 0});
    Ok("step 2");
    // With the barrier more than 10 past the removal distance, a pickup at any x below 10 lies
    // farther behind it than that distance.
    ASSERT_GT(Find<CameraMover>().barrier->position().x - spawner->removeBehindBarrier, 10);
    EXPECT_TRUE(Pickups().empty()) << "the first gems lie far behind it now";
    EXPECT_EQ(records().size(), recorded);
    for (const auto& record : records())
        EXPECT_FALSE(record._object);
    EXPECT_FALSE(records().front().collected()) << "a gem left behind was never taken";
}
