#include "Play.h"

using namespace delvari;
using Wiring = delvari::testing::Play;

namespace {

/// The errors among the log lines taken so far, a line each: the reference checks' complaints among them.
std::string Unwired(pf::World& world) {
    std::string found;
    for (auto& line : world.log.Take())
        if (line.level == pf::LogLevel::Error) found += line.text + "\n";
    return found;
}

} // namespace

TEST_F(Wiring, TheRealSceneAndEveryTemplateHaveWhatTheirComponentsNeed) {
    Launch();
    auto& world = game->world();
    ASSERT_TRUE(StepUntil([&] { return world.sceneName() == "MainScene"; }, 60));
    EXPECT_EQ(world.CheckNeeds(), 0u) << "both stages, as the scene built them:\n" << Unwired(world);
    // Each under the mine's canvas, which both the interface's templates and the world's can stand in.
    pf::Object* canvas = world.FindByName("SessionCanvas");
    ASSERT_NE(canvas, nullptr);
    for (const auto& name : world.TemplateNames()) {
        pf::Object* made = world.Instantiate(name, {0, 0, 0}, 0, canvas);
        ASSERT_NE(made, nullptr) << name;
        world.Destroy(made);
    }
    Ok("step 1");
    EXPECT_EQ(Unwired(world), "") << "every template";
}
