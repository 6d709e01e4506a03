/*
 * Plays a launched game and checks the museum's tiles, its counts and its notice of a new item.
 * The manager counts finds from the start of the game, while a tile takes over the count when the
 * museum is first opened and follows events from then on. Tests feed in finds by moving a gem onto
 * the pickaxe, by raising OnGemFound, or by calling the manager or a tile directly. An unfound
 * tile is a black shape with a question mark; a find gives it back its colour and shows an amount.
 */
#include "game/Play.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/museum/MuseumItemUpdater.h"
#include "session/museum/MuseumManager.h"
#include "session/museum/MuseumMenu.h"
#include "session/pickups/GemDetector.h"
#include "session/pickups/GemSpawner.h"
#include "session/stats/StatisticsHandler.h"

using delvari::MuseumItemUpdater;

namespace {

struct Museum : delvari::testing::Play {
    delvari::MuseumManager* museum = nullptr;
    delvari::MuseumMenu* menu = nullptr;

    void SetUp() override {
        Launch();
        FinishLoading();
        museum = delvari::MuseumManager::Find(game->world());
        ASSERT_NE(museum, nullptr);
        menu = &Find<delvari::MuseumMenu>();
    }
    // Tiles are named after their pickup and sit inside the grid's slots, so the search goes slot
    // by slot.
    pf::Object& Tile(const std::string& name) {
        pf::Object* tile = nullptr;
        for (auto* slot : menu->panel->Find("Card/Tiles/Grid")->children())
            if (auto* found = slot->Find(name)) tile = found;
        EXPECT_NE(tile, nullptr) << name;
        return *tile;
    }
    bool Found(pf::Object& tile) { return tile.Get<MuseumItemUpdater>()->found(); }
    std::string Amount(pf::Object& tile) { return tile.Find("Amount")->Get<pf::Label>()->text(); }
    // The match is exact: opaque black, with alpha 1.
    bool Silhouette(pf::Object& tile) { return tile.Get<pf::Image>()->color == pf::Color{0, 0, 0, 1}; }
    /// One of the gems the cave starts with.
    pf::Object& AGem() {
        pf::Object* gem = nullptr;
        // Something named "Coin" may carry the same tag and is skipped. The last match wins, so
        // which gem comes back is not fixed and tests read its name.
        for (auto* pickup : game->world().FindAllWithTag("Gem"))
            if (pickup->name != "Coin") gem = pickup;
        EXPECT_NE(gem, nullptr);
        return *gem;
    }
    // Brings the pickup to the pickaxe instead of steering there. The physics is told of the new
    // place before the two frames run, so that they can report the contact.
    void Collect(pf::Object& pickup) {
        pickup.SetPosition(game->world().FindWithTag("pickaxe")->position());
        pf::Physics::Of(game->world())->SyncTransforms(pickup.stage());
        Ok("step 2");
    }
};

} // namespace

TEST_F(Museum, HasATileForEveryPickupAndShowsNoneFoundInAFreshGame) {
    Ok("tap museumButton");
    Ok("step 20");
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_TRUE(Ok("state")["menu"].get<bool>()) << "the museum stops the dive";
    const auto& spawner = Find<delvari::GemSpawner>();
    int tiles = 0;
    for (const auto& name : spawner.allSpawnableGems) {
        if (name == spawner.finalGemTemplate) continue; // it counts in no museum
        pf::Object& tile = Tile(name);
        EXPECT_FALSE(Found(tile)) << name;
        EXPECT_TRUE(Silhouette(tile)) << name;
        EXPECT_TRUE(tile.Find("QuestionMark")->activeSelf()) << name;
        EXPECT_FALSE(tile.Find("Amount")->activeSelf()) << name;
        ++tiles;
    }
    // Without this total the loop would also pass on an empty or shortened list of gems.
    EXPECT_EQ(tiles, 25) << "24 gems and the cluster coin";
    // An absolute value, unlike a difference, also needs the statistic to stand at zero after a
    // fresh launch.
    EXPECT_EQ(delvari::StatisticsHandler::stats_menuClicks_visitedMuseumMenu, 1);

    Ok("tap closeMuseumButton");
    EXPECT_TRUE(menu->panel->activeSelf()) << "it eases out first";
    Ok("step 20");
    EXPECT_FALSE(menu->panel->activeSelf());
    // The menu state must end together with the panel, or the dive would stay stopped.
    EXPECT_FALSE(Ok("state")["menu"].get<bool>());
}

TEST_F(Museum, PickupsBeforeTheFirstVisitShowWhenTheTilesStartAndLaterOnesAtOnce) {
    pf::Object& gem = AGem();
    const std::string first = gem.name;
    Collect(gem);
    EXPECT_EQ(museum->CountOf(first), 1);
    ASSERT_TRUE(museum->NewItemNotification);
    EXPECT_TRUE(museum->NewItemNotification->activeSelf()) << "a first find is announced";

    // The menus answer again once the gem's coin has reached the pocket.
    ASSERT_TRUE(StepUntil([&] { return game->Run("tap museumButton")["ok"].get<bool>(); }, 600));
    Ok("step 2");
    EXPECT_FALSE(museum->NewItemNotification->activeSelf()) << "seen once the museum opens";
    // This tile had not started when the gem was collected, so its "1" comes from the manager's
    // count and not from the event.
    pf::Object& tile = Tile(first);
    EXPECT_TRUE(Found(tile));
    EXPECT_FALSE(Silhouette(tile));
    EXPECT_EQ(Amount(tile), "1");

    // With the museum open, events reach the started tiles; names match exactly.
    const std::string target = first == "Painite" ? "Diamond" : "Painite";
    // The target is always another gem than the first, so its tile starts unfound. Counts are
    // running totals: the first four events leave it at 0, the last two bring it to 1 and 2. The
    // event for the first gem raises that gem's own tile from 1 to 2, which the final check reads.
    const struct {
        std::string name;
        int count;
    } events[] = {{first, 0}, {"", 0}, {"PAINITE", 0}, {"painite", 0}, {target, 1}, {target, 2}};
    pf::Object& tile2 = Tile(target);
    EXPECT_FALSE(Found(tile2));
    for (const auto& e : events) {
        delvari::GemDetector::OnGemFound(e.name);
        EXPECT_EQ(tile2.Get<MuseumItemUpdater>()->itemCount(), e.count) << e.name;
    }
    EXPECT_TRUE(Found(tile2));
    EXPECT_FALSE(Silhouette(tile2));
    EXPECT_EQ(Amount(tile2), "2");
    EXPECT_EQ(Amount(tile), "2") << "its own event, and no other, counted once more";
}

TEST_F(Museum, CountsEachItemAndAnnouncesOnlyTheFirst) {
    // Switched off by hand before each count, so that a notice seen afterwards can only come from
    // that count.
    museum->NewItemNotification->SetActive(false);
    museum->CountItem("Ruby");
    EXPECT_TRUE(museum->NewItemNotification->activeSelf());
    museum->NewItemNotification->SetActive(false);
    museum->CountItem("Ruby");
    EXPECT_FALSE(museum->NewItemNotification->activeSelf());
    EXPECT_EQ(museum->CountOf("Ruby"), 2);
    // Names are compared with their case, and a name never counted gives 0.
    EXPECT_EQ(museum->CountOf("ruby"), 0);
}

TEST_F(Museum, AnExtraImageIsBlackedOutAndRestoredWithTheTile) {
    auto& world = game->world();
    // Two different colours, one of them half transparent, show that each image gets its own
    // colour back, alpha included.
    const pf::Color gemColor{0.9f, 0.2f, 0.3f, 1}, extraColor{0.1f, 0.8f, 0.4f, 0.5f};
    // Builds a tile by hand under the closed panel. The images, the question mark, the amount
    // label and museumHandler are all in place before the menu opens and a frame runs, which is
    // when the tile blacks itself out.
    auto& tile = world.Create("Opal", menu->panel.get());
    tile.Add<pf::Image>().color = gemColor;
    auto& extra = world.Create("ExtraImage", &tile);
    extra.Add<pf::Image>().color = extraColor;
    world.Create("QuestionMark", &tile);
    world.Create("Amount", &tile).Add<pf::Label>();
    auto& updater = tile.Add<MuseumItemUpdater>();
    updater.museumHandler = museum;
    menu->Open();
    Ok("step 1");
    EXPECT_EQ(tile.Get<pf::Image>()->color, (pf::Color{0, 0, 0, 1}));
    EXPECT_EQ(extra.Get<pf::Image>()->color, (pf::Color{0, 0, 0, 1}));
    // Goes straight to the tile and past the manager, so the "1" below is the tile's own count.
    updater.ItemCollected("Opal");
    EXPECT_EQ(tile.Get<pf::Image>()->color, gemColor);
    EXPECT_EQ(extra.Get<pf::Image>()->color, extraColor);
    EXPECT_EQ(tile.Find("Amount")->Get<pf::Label>()->text(), "1");
}
