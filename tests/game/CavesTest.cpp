/*
 * Buys, visits, digs and comes back to caves, and checks that a change of cave either goes through
 * or leaves the player where they were. The fixture makes the player rich and high in level, so
 * price and level stand in the way only where a test lowers them. Look takes a snapshot of the
 * current cave, and comparing snapshots shows what a change kept. A change runs over many frames
 * behind the loading screen, so a test that starts one itself steps until Loading is false before
 * it judges the result.
 */
#include "session/dive/DiveFixture.h"

#include "caves/CaveHandler.h"
#include "caves/CaveUnlock.h"
#include "caves/SkinHandler.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MaskedGround.h"
#include "platform/storage/FaultyFileSystem.h"
#include "platform/ui/Label.h"
#include "save/SaveFileHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/ground/BrkDestructible.h"
#include "session/levels/LevelHandler.h"

#include <algorithm>
#include <map>

using namespace delvari;

namespace {

constexpr int caves = 14;

/// What a player would know a cave by when coming back: its tunnels, its pickups and its base.
struct CaveAsLeft {
    int carved = 0; ///< Open pixels of its ground.
    // Kept sorted by x and then y, so two snapshots compare equal whatever order the records were
    // in.
    std::vector<std::pair<float, float>> pickups;
    pf::Vec3 base{0};
};

struct Caves : delvari::testing::Dive {
    CaveHandler* handler = nullptr;

    void SetUp() override {
        Dive::SetUp();
        handler = &Find<CaveHandler>();
        // Covers the round through all fourteen caves, which spends more than 2,900,000 of it.
        coins->SetCoins(5'000'000);
        Find<LevelHandler>().SetPlayerLevel(40);
    }
    /// Steers toward a fixed spot, the circling thumb starting afresh at the control's right.
    bool SteerTo(pf::Vec2 target, bool mining, const std::function<bool()>& done, float seconds) {
        // Without this the thumb would go on from the angle where the last steering stopped.
        swingAngle = 0;
        return Steer([=] { return target; }, mining, done, seconds);
    }
    /// Digs a short tunnel onward from the base and comes back through it.
    void DigAndComeHome() {
        const pf::Vec2 from(pickaxe->position());
        // Taken before digging, because the cave may already hold tunnels and only the growth
        // counts.
        const int before = Look().carved;
        // The condition never comes true, so the digging lasts the full five seconds.
        SteerTo(
            from + pf::Vec2(4, -0.8f), true, [] { return false; }, 5);
        EXPECT_GT(Look().carved, before + 150) << "a tunnel was dug in cave " << handler->currentCave;
        // A fatal failure here only returns from this helper. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that the test itself stops too.
        ASSERT_TRUE(SteerTo(
            pf::Vec2(base->HomeBasePosition()), false, [this] { return session->PickaxeIsInHomeBase(); }, 30))
            << "home again in cave " << handler->currentCave;
        Seconds(1);
    }
    CaveAsLeft Look() {
        CaveAsLeft cave;
        // Empty chunk slots and chunks without a BrkDestructible add nothing. A pixel counts as
        // open below half alpha: 127 is counted, 128 is not.
        for (auto& chunk : handler->allGrounds_byCave)
            if (auto* rock = chunk ? chunk->GetInChildren<BrkDestructible>(true) : nullptr)
                cave.carved += static_cast<int>(std::count_if(rock->alphaData.begin(), rock->alphaData.end(),
                                                              [](const BrkPixel& p) { return p.a < 128; }));
        // A collected pickup keeps its record but is marked by value, so it is left out here; one
        // that came back after a change would make the lists differ.
        for (auto& record : handler->activeGemData_byCave)
            if (record._calculatedValue != ActiveGemData::collectedValue)
                cave.pickups.emplace_back(record._position.x, record._position.y);
        std::sort(cave.pickups.begin(), cave.pickups.end());
        cave.base = base->HomeBasePosition();
        return cave;
    }
};

} // namespace

TEST_F(Caves, EachOfTheFourteenIsBoughtVisitedAndFoundAgainAsItWasLeft) {
    auto& unlocks = Find<ConfirmationHandler_caveUnlock>();
    auto& skins = SkinHandler::Of(game->world());
    std::map<int, CaveAsLeft> left;
    std::map<std::string, int> rocks;
    for (int cave = 0; cave < caves; ++cave) {
        // The game starts in cave 0, so there is nothing to change to on the first pass.
        if (cave > 0) {
            ASSERT_NO_FATAL_FAILURE(VisitCave(cave));
        }
        EXPECT_TRUE(unlocks.cavesUnlocked[static_cast<std::size_t>(cave)]);
        // Keyed by rock name: two caves sharing a rock would leave thirteen entries instead of
        // fourteen.
        ++rocks[skins.currentCaveSkin];
        ASSERT_NO_FATAL_FAILURE(DigAndComeHome());
        left[cave] = Look();
    }
    EXPECT_EQ(rocks.size(), static_cast<std::size_t>(caves)) << "every cave wears its own rock";
    EXPECT_LT(coins->coins(), 5'000'000 - 2'900'000) << "the locked caves were paid for";

    // The first round ends in cave 13, so each of these is a real change, and cave 13 itself is
    // checked only after two others have been entered.
    for (int cave : {3, 0, 13, 7}) {
        ASSERT_NO_FATAL_FAILURE(VisitCave(cave));
        const CaveAsLeft again = Look();
        // The count of open pixels may differ by up to 50, while the pickups and the base must
        // match exactly.
        EXPECT_NEAR(again.carved, left[cave].carved, 50) << "the tunnels of cave " << cave;
        EXPECT_EQ(again.pickups, left[cave].pickups) << "the pickups of cave " << cave;
        EXPECT_EQ(again.base, left[cave].base) << "the base of cave " << cave;
    }
}

TEST_F(Caves, AwayFromHomeOrMidChangeAButtonChangesNothing) {
    // Away from the base the menu explains itself and the cave stays.
    SteerTo(
        pf::Vec2(pickaxe->position()) + pf::Vec2(4, -1), true, [] { return false; }, 2.5f);
    ASSERT_FALSE(session->PickaxeIsInHomeBase());
    // The press is tried again each frame until it is accepted, for at most 900 frames.
    ASSERT_TRUE(StepUntil([this] { return game->Run("tap cavesButton")["ok"].get<bool>(); }, 900));
    Seconds(0.5f);
    Ok("tap caveButton_6");
    Seconds(0.2f);
    EXPECT_EQ(handler->currentCave, 0);
    EXPECT_FALSE(Loading());
    Ok("tap closeCavesButton");
    Seconds(0.5f);

    // A second press while a change runs must not save the cave being left under another number.
    ASSERT_TRUE(SteerTo(
        pf::Vec2(base->HomeBasePosition()), false, [this] { return session->PickaxeIsInHomeBase(); }, 30));
    handler->ChangeCave(6);
    Ok("step 1");
    // Called one frame after the first, while that change is still running. Had it been taken, the
    // player would end in cave 8 or cave 6 would wear the wrong rock.
    handler->ChangeCave(8);
    ASSERT_TRUE(StepUntil([this] { return !Loading(); }, 1200));
    EXPECT_EQ(handler->currentCave, 6);
    EXPECT_EQ(Find<SkinHandler>().currentCaveSkin, "caves/rock_candy");
}

TEST_F(Caves, UnderTheLoadingScreenOfAChangeNoButtonAnswers) {
    // The shortcuts to the classic loop would leave the change half done behind them, its mine suspended.
    ASSERT_TRUE(StepUntil([this] { return game->Run("tap cavesButton")["ok"].get<bool>(); }, 900));
    Seconds(0.5f);
    Ok("tap caveButton_6");
    ASSERT_TRUE(StepUntil([this] { return Loading(); }, 10));
    for (const char* button : {"skinsButton", "classicButton", "shopButton"})
        EXPECT_FALSE(game->Run(std::string("tap ") + button)["ok"].get<bool>()) << button;
    ASSERT_TRUE(StepUntil([this] { return !Loading(); }, 1200));
    // An accepted press on the classic button would show here as another loop.
    EXPECT_EQ(Ok("state")["loop"], "session");
    EXPECT_EQ(handler->currentCave, 6);
}

TEST_F(Caves, AChangeWhoseSaveFailsIsCalledOffAndThePlayerStays) {
    ASSERT_NO_FATAL_FAILURE(DigAndComeHome());
    const CaveAsLeft before = Look();
    auto& hub = Find<SaveFileHandler>();
    // Wraps the real disk and is shared with the handler, so the fault can be set after the
    // handler has taken it.
    auto disk = std::make_shared<pf::FaultyFileSystem>(pf::PosixFileSystem());
    hub.UseFileSystem(disk);
    disk->FailAt(pf::FileOp::Write, 1, pf::FaultyFileSystem::Fault::Error);

    Ok("tap cavesButton");
    Seconds(0.5f);
    Ok("tap caveButton_6");
    ASSERT_TRUE(StepUntil([this] { return !Loading(); }, 600)) << "the loading screen goes again";
    // Cave number, looks, tunnels, pickups and the pickaxe's body are checked one by one, since a
    // change given up halfway could restore some and forget others.
    EXPECT_EQ(handler->currentCave, 0);
    EXPECT_EQ(Find<SkinHandler>().currentCaveSkin, "caves/rock_dirt") << "the looks stay the cave's";
    const CaveAsLeft after = Look();
    EXPECT_EQ(after.carved, before.carved);
    EXPECT_EQ(after.pickups, before.pickups);
    EXPECT_TRUE(pickaxe->Get<pf::Rigidbody>()->simulated()) << "the pickaxe is free to dig on";

    // Once the disk is well again, the same press goes through.
    hub.UseFileSystem(pf::PosixFileSystem());
    ASSERT_NO_FATAL_FAILURE(VisitCave(6));
}

TEST_F(Caves, ALockedCaveSaysWhatItWaitsForAndShowsItsPriceAndLevel) {
    struct Case {
        int level, coins, cave;
        const char* says;
    };
    // The first two cases ask for the same cave: level 7 is one short, and at level 8 the level no
    // longer matters but the cave before it is still locked. The last has only 10 coins, which
    // does not stop a free cave.
    const Case cases[] = {
        {7, 5'000'000, 2, "Reach level 8 to unlock this"},
        {8, 5'000'000, 2, "Unlock prev. non-premium cave first"},
        {40, 10, 1, ""}, // free: straight to the question
    };
    // Looks for a label whose whole text matches; a longer label that merely contains it does not
    // count.
    auto shows = [this](const std::string& text) {
        const auto labels = Ok("ui")["labels"];
        return std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l["text"] == text; });
    };
    for (const Case& c : cases) {
        Find<LevelHandler>().SetPlayerLevel(c.level);
        coins->SetCoins(c.coins);
        // The menu bar answers again once the counters have settled.
        ASSERT_TRUE(StepUntil([this] { return game->Run("tap cavesButton")["ok"].get<bool>(); }, 900));
        Seconds(0.5f);
        // Only the case at level 7 expects this label; at 8 and 40 it has to be gone.
        EXPECT_EQ(shows("Req. Level 8"), c.level < 8) << "the entry shows the level it asks for";
        EXPECT_TRUE(shows("25.0K") && shows("750.0K"));
        Ok("tap unlockCaveButton_" + std::to_string(c.cave));
        Ok("step 2");
        if (*c.says) {
            EXPECT_TRUE(shows(c.says)) << c.says;
        }
        // The first character of the message decides: a case that names one expects no question,
        // and a case without one expects the question.
        EXPECT_EQ(OnScreen("confirmCaveUnlockButton"), !*c.says);
        // The question is answered with cancel before the menu is closed, so cave 1 must still be
        // locked at the end.
        if (!*c.says) Ok("tap cancelCaveUnlockButton");
        Ok("tap closeCavesButton");
        Seconds(0.5f);
    }
    EXPECT_FALSE(Find<ConfirmationHandler_caveUnlock>().cavesUnlocked[1]) << "nothing was bought";
}

/// A bought cave shows what it cost beside the coins; the free one shows nothing spent.
TEST_F(Caves, ABoughtCaveShowsItsPriceSpentAndTheFreeOneNoMinus) {
    auto& texts = Find<UITextUpdater>();
    // The order matters: cave 2 is refused until the one before it is owned, so the free cave is
    // bought first.
    const struct {
        int cave;
        bool shown;
        const char* spent;
    } cases[] = {{1, false, ""}, {2, true, "-25.0K"}};
    ASSERT_TRUE(StepUntil([this] { return game->Run("tap cavesButton")["ok"].get<bool>(); }, 900));
    Seconds(0.5f);
    for (const auto& c : cases) {
        Ok("tap unlockCaveButton_" + std::to_string(c.cave));
        Ok("tap confirmCaveUnlockButton");
        Ok("step 2");
        EXPECT_TRUE(Find<ConfirmationHandler_caveUnlock>().cavesUnlocked[static_cast<std::size_t>(c.cave)]);
        auto& spent = *texts.spentCoinsText_caveMenu;
        // For the free cave the text object has to be inactive, so whatever it still says is not
        // compared.
        EXPECT_EQ(spent.object().activeInHierarchy(), c.shown) << c.cave;
        if (c.shown) {
            EXPECT_EQ(spent.text(), c.spent);
        }
        Seconds(1.5f);
    }
}

TEST_F(Caves, AnUnknownLookIsReportedAndTheCurrentOneStays) {
    auto& skins = SkinHandler::Of(game->world());
    // Moves to a background other than the starting one first, so that the unknown name can be
    // seen to leave the latest choice in place.
    skins.SetCurrentBackground("Background_Candy");
    pf::Object* wall = game->world().FindWithTag(SkinHandler::wallTag);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->Get<pf::MaskedGround>()->rock, "caves/background_candy")
        << "the background shows at once";
    // Takes out the lines logged so far, so the next Take holds only what the two unknown names
    // caused.
    game->world().log.Take();
    skins.SetCurrentBackground("Background_Nowhere");
    skins.SetCurrentCaveSkin("Cave_Nowhere");
    const auto lines = game->world().log.Take();
    auto logged = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
    };
    EXPECT_TRUE(logged("Background with name Background_Nowhere not found!"));
    EXPECT_TRUE(logged("Cave skin with name Cave_Nowhere not found!"));
    EXPECT_EQ(wall->Get<pf::MaskedGround>()->rock, "caves/background_candy");
    // Still the rock of the starting cave: changing the background did not touch it, and neither
    // did the unknown name.
    EXPECT_EQ(skins.currentCaveSkin, "caves/rock_dirt");
}
