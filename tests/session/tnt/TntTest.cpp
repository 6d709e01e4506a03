/*
 * Places, detonates and removes TNT in a running dive and checks the countdown, the daily mission
 * count and the damage to the pickaxe. The first test goes through buttons and touches, while the
 * others call the handler directly, in the order spawn, detonate, then let time pass. The blast
 * comes about three seconds after detonation, so the waits are chosen to end clearly after it.
 */
#include "session/dive/DiveFixture.h"

#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/tnt/TNTHandler.h"

#include <fmt/format.h>

namespace delvari::testing {
namespace {

struct Tnt : Dive {
    TNTHandler* tnt = nullptr;
    void SetUp() override {
        Dive::SetUp();
        tnt = &Find<TNTHandler>();
    }
    /// A finger down and up at a world point.
    void TapWorld(pf::Vec2 at) {
        // Touch commands take screen pixels, so the world point goes through the main camera as it
        // stands now; a later camera move would make the pixel stale.
        const pf::Vec2 px = pf::Camera::Main(game->world())->WorldToScreen({at.x, at.y, 0});
        Ok(fmt::format("down 0 {} {}", px.x, px.y));
        Ok("step 2");
        Ok("up 0");
        Ok("step 2");
    }
    int TntMissionCount() const {
        return DailyMissionController::Find(game->world())->missionManager()->mission_TntUsed_session;
    }
    bool LogHas(const std::string& text) {
        const auto lines = Ok("log")["lines"];
        for (auto& line : lines)
            if (line["text"] == text) return true;
        ADD_FAILURE() << lines.dump();
        return false;
    }
};

TEST_F(Tnt, PlacedByTouchCountsDownAndBlasts) {
    Ok("tap tntButton");
    ASSERT_TRUE(tnt->placingTNT);
    TapWorld({0.4f, 0.6f}); // the open cavern beside the base
    ASSERT_TRUE(tnt->active_TNT);
    Ok("tap detonateButton");
    std::vector<std::string> shown;
    // The limit of 240 frames is four seconds, one more than the countdown, so TNT that never goes
    // off fails the checks below instead of hanging the test.
    for (int frame = 0; frame < 4 * 60 && tnt->tntIsActive; ++frame) {
        const std::string text = tnt->countdownText->text();
        // Stores a text only when it changes, which turns some 180 frames into the three entries
        // expected below.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        Ok("step 1");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3s", "2s", "1s"}));
    EXPECT_FALSE(tnt->tntIsActive);
    EXPECT_EQ(TntMissionCount(), 1);
    Ok("step 2");
    EXPECT_TRUE(OnScreen("tntButton")); // the shortcut comes back once the TNT is gone
}

TEST_F(Tnt, RemovedDuringCountdownEndsQuietlyAndTheNextOneWorks) {
    tnt->SpawnTNT(3, 0, 0);
    tnt->DetonateTNT();
    Seconds(1);
    tnt->EmergencyRemoveTNT();
    // Four seconds after detonation in all, so the three-second countdown would have run out if
    // the removal had not ended it.
    Seconds(3);
    EXPECT_TRUE(LogHas("There is an issue with the active TNT."));
    EXPECT_FALSE(tnt->countingDown());
    EXPECT_EQ(TntMissionCount(), 0);
    tnt->SpawnTNT(3, 0, 0);
    tnt->DetonateTNT();
    Seconds(3.5f);
    EXPECT_EQ(TntMissionCount(), 1);
    EXPECT_FALSE(tnt->active_TNT);
}

TEST_F(Tnt, BlastHurtsThePickaxeInsideItsRing) {
    struct Case {
        float health;
        int level;
        float after;
    };
    auto& properties = Find<PickaxePropertiesHandler>();
    // The TNT lies right at the pickaxe. At level 5 the blast takes 20 of 50 health, at level 4 it
    // takes nothing from 50, and at level 1 a health of 15 ends at exactly 0, not below.
    for (const Case& c : {Case{15, 1, 0}, Case{50, 5, 30}, Case{50, 4, 50}}) {
        properties.health = c.health;
        Find<LevelHandler>().SetPlayerLevel(c.level);
        tnt->SpawnTNT(pickaxe->position().x, pickaxe->position().y, 0);
        Ok("step 2");
        tnt->DetonateTNT();
        Seconds(3.5f);
        EXPECT_EQ(properties.health, c.after) << c.health << " at level " << c.level;
    }
}

} // namespace
} // namespace delvari::testing
