// The pickaxe and what the rules send it to stay where the player sees them: between the display along
// the top and the thumbs' controls, at every size of screen.
#include "drive/Bot.h"
#include "game/Screens.h"
#include "platform/render/Camera.h"
#include "session/ground/GroundInstantiator.h"
#include "session/tutorial/TutorialHandler.h"

#include <cmath>

namespace delvari::testing {
namespace {

struct ClearView : Screens {
    /// The clear part of the screen, in pixels from the top: under the display's pieces along the top
    /// (the shortcut column at the left edge aside) and over the joystick and the rotation ring.
    struct Band {
        float top = 0, bottom = 0;
    };
    Band Clear() {
        Band band{0, float(height)};
        const auto ui = Ok("ui");
        const auto shortcuts = float(width) / 5;
        for (const char* kind : {"controls", "labels"})
            for (const auto& piece : ui[kind]) {
                const auto r = piece["rect"].get<std::vector<float>>();
                const std::string name = piece["name"];
                if (name == "joystick" || name == "rotationControl")
                    band.bottom = std::min(band.bottom, r[1]);
                else if (r[1] < height / 4.0f && r[0] + r[2] > shortcuts)
                    band.top = std::max(band.top, r[1] + r[3]);
            }
        return band;
    }
    pf::Vec2 Seen(const pf::Object& o) { return OnScreen(o.position()); }

    // Two thumbs: one holds the joystick toward a direction, the other circles on the rotation ring.
    static constexpr int stick = 1, swing = 2;
    float swingAngle = 0;
    pf::Vec2 Centre(const std::string& control, float& width) {
        const auto ui = Ok("ui");
        for (const auto& c : ui["controls"])
            if (c["name"] == control) {
                const auto r = c["rect"].get<std::vector<float>>();
                width = r[2];
                return {r[0] + r[2] / 2, r[1] + r[3] / 2};
            }
        ADD_FAILURE() << control << " is not on screen";
        return {};
    }
    void Finger(int id, pf::Vec2 at, bool first) {
        Ok(fmt::format("{} {} {} {}", first ? "down" : "move", id, at.x, at.y));
    }
    /// Digs `seconds` with the joystick held toward `aim` (screen up is +y), calling `watch` every frame.
    void Dig(pf::Vec2 aim, float seconds, const std::function<void()>& watch) {
        float stickWidth = 0, ringWidth = 0;
        const pf::Vec2 stickAt = Centre("joystick", stickWidth),
                       ringAt = Centre("rotationControl", ringWidth);
        aim = glm::normalize(aim);
        for (int frame = 0; frame < seconds * 60; ++frame) {
            // The thumb lands in the middle of the stick and leans it over.
            Finger(stick, frame == 0 ? stickAt : stickAt + pf::Vec2(aim.x, -aim.y) * stickWidth * 0.45f,
                   frame == 0);
            swingAngle += 400.0f / 60 * pf::Deg2Rad;
            Finger(swing, ringAt + pf::Vec2(std::cos(swingAngle), -std::sin(swingAngle)) * ringWidth * 0.35f,
                   frame == 0);
            Ok("step 1");
            watch();
        }
        Ok(fmt::format("up {}", stick));
        Ok(fmt::format("up {}", swing));
        Ok("step 1");
    }
};

/// Dug up against the display and down against the thumbs, the pickaxe stays in sight between them.
TEST_F(ClearView, ThePickaxeDugUpOrDownStaysBetweenTheDisplayAndTheThumbs) {
    for (auto [w, h] : screens) {
        LaunchAt(w, h);
        const Band band = Clear();
        ASSERT_GT(band.top, 60) << w << "x" << h;
        ASSERT_LT(band.bottom, h - 200) << w << "x" << h;
        const pf::Object& pickaxe = *game->world().FindWithTag("pickaxe");
        float highest = float(h), lowest = 0;
        const auto watch = [&] {
            highest = std::min(highest, Seen(pickaxe).y);
            lowest = std::max(lowest, Seen(pickaxe).y);
        };
        Dig({1, 2}, 10, watch);
        Shot("dugUp");
        Dig({1, -2}, 20, watch); // a taller screen takes longer to dig across
        Shot("dugDown");
        EXPECT_GT(highest, band.top) << w << "x" << h << ": under the display";
        EXPECT_LT(highest, band.top + 0.1f * h) << w << "x" << h << ": it did reach up";
        EXPECT_LT(lowest, band.bottom) << w << "x" << h << ": over the thumbs' controls";
        EXPECT_GT(lowest, band.bottom - 0.1f * h) << w << "x" << h << ": it did reach down";

        // A pickaxe put under the thumbs, as a game saved before they kept it out would have it, is free
        // to dig its way back up into sight.
        constexpr float under = -3.5f;
        const pf::Vec2 put{pickaxe.position().x + 1, under};
        Find<GroundInstantiator>().StampPocket(put); // as a load does
        Teleport(put);
        Dig({1, 2}, 6, [] {});
        EXPECT_GT(pickaxe.position().y, under + 0.5f) << w << "x" << h << ": on its way back";
    }
}

/// Step 4's target is in sight as the step begins; a player who digs on past it still sees it at the edge
/// of the view, and turning back to it ends the step.
TEST_F(ClearView, TheDiggingTargetIsInSightAndStaysSoForAPlayerWhoDigsPastIt) {
    for (auto [w, h] : screens) {
        width = w, height = h;
        auto options = Harness::ForTest(fmt::format("{}{}x{}", Name(), w, h));
        options.width = w, options.height = h;
        TutorialHandler::freshGameStep = 0;
        game = std::make_unique<Harness>(options);
        Ok("launch");
        FinishLoading();
        Ok("step 30");
        Ok("tap tutorialNextButton");
        Bot bot(1);
        ASSERT_TRUE(StepUntil(
            [&] {
                bot.Act(game->world(), game->app()->input());
                return TutorialHandler::tut_currentStep == TutorialHandler::digToTarget;
            },
            60 * 60));
        bot.Release(game->app()->input());
        Ok("step 30");
        const pf::Object& target = *game->world().FindWithTag("tutorialTarget");
        const auto inSight = [&](const std::string& when) {
            const Band band = Clear();
            const pf::Vec2 at = Seen(target);
            EXPECT_TRUE(at.x > 0 && at.x < w && at.y > band.top && at.y < band.bottom)
                << w << "x" << h << " " << when << ": the target at " << at.x << ", " << at.y;
        };
        inSight("as the step begins");
        Shot("digToTarget");
        Dig({2, 1}, 8, [] {}); // over it and on
        ASSERT_EQ(TutorialHandler::tut_currentStep, TutorialHandler::digToTarget) << "dug on past it";
        const pf::Object& pickaxe = *game->world().FindWithTag("pickaxe");
        ASSERT_GT(pickaxe.position().x, target.position().x + 1) << w << "x" << h;
        inSight("dug past");
        Shot("dugPastTheTarget");
        ASSERT_TRUE(StepUntil(
            [&] {
                bot.Act(game->world(), game->app()->input());
                return TutorialHandler::tut_currentStep > TutorialHandler::digToTarget;
            },
            30 * 60))
            << w << "x" << h << ": back at the target, the step ends";
        bot.Release(game->app()->input());
    }
}

} // namespace
} // namespace delvari::testing
