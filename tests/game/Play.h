#pragma once
#include "drive/Harness.h"
#include "session/camera/CameraMover.h"
#include "session/tutorial/TutorialHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace delvari::testing {

/// A launched game in a data folder of its own, played through the driver's harness.
struct Play : ::testing::Test {
    std::unique_ptr<Harness> game;
    /// Whether the game starts with the tutorial done, as most tests want it; else it starts at step 0.
    bool tutorialFinished = true;
    int width = 432, height = 936; ///< The screen, in pixels.

    void Launch(const std::function<void(const std::filesystem::path&)>& prepare = {}) {
        auto options = Harness::ForTest(::testing::UnitTest::GetInstance()->current_test_info()->name());
        options.width = width;
        options.height = height;
        if (prepare) prepare(options.data);
        TutorialHandler::freshGameStep = tutorialFinished ? TutorialHandler::finishedStep : 0;
        game = std::make_unique<Harness>(options);
        Ok("launch");
    }
    nlohmann::json Ok(const std::string& command) {
        auto answer = game->Run(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    /// Steps frames until `done` holds; fails after `limit` frames.
    bool StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Ok("step 1");
        }
        return done();
    }
    bool Loading() { return Ok("state")["loading"].get<bool>(); }
    /// Whether a label on screen reads `text`.
    bool Says(const std::string& text) {
        const auto labels = Ok("ui")["labels"];
        return std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l["text"] == text; });
    }
    void FinishLoading() {
        ASSERT_TRUE(StepUntil([this] { return !Loading(); }));
    }
    /// Goes to a cave of the mine by touch through the caves menu, buying it first when it is locked.
    void VisitCave(int cave) {
        // A panel that eases in over the mine, such as the daily streak, holds the menu bar meanwhile.
        ASSERT_TRUE(StepUntil([this] { return game->Run("tap cavesButton")["ok"].get<bool>(); }, 10 * 60));
        Ok("step 30");
        if (game->Run("tap unlockCaveButton_" + std::to_string(cave))["ok"].get<bool>()) {
            Ok("tap confirmCaveUnlockButton");
            Ok("step 30");
        }
        Ok("tap caveButton_" + std::to_string(cave));
        ASSERT_TRUE(StepUntil([this] { return Loading(); }, 10))
            << "the change to cave " << cave << " starts";
        ASSERT_TRUE(StepUntil([this] { return !Loading(); }, 1200)) << "cave " << cave << " loads";
        ASSERT_EQ(Ok("state")["cave"], cave);
        Ok("step 30");
    }
    /// Puts the mine's pickaxe somewhere at once with the camera over it, as the rescues do.
    void Teleport(pf::Vec2 at) {
        pf::Object* pickaxe = game->world().FindWithTag("pickaxe");
        ASSERT_NE(pickaxe, nullptr);
        pickaxe->SetPosition({at.x, at.y, 0});
        pickaxe->Teleported();
        auto& camera = Find<CameraMover>().object();
        camera.localPosition.x = at.x;
        camera.Teleported();
        Ok("step 2");
    }
    template <class T> T& Find() {
        auto* c = game->world().FindComponent<T>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
};

} // namespace delvari::testing
