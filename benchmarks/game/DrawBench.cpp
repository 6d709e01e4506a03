// Drawing the real scene at 432 x 936 with 96 coins in flight, waited for until the picture is done, so
// that a software rasteriser's work counts too.
#include "BenchGame.h"
#include "drive/Harness.h"
#include "platform/app/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "session/tutorial/TutorialHandler.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

using namespace delvari;

constexpr int flyingCoins = 96;

void BM_DrawPlayWithFlyingCoins(benchmark::State& state) {
    const auto pattern = bench::TemporaryFolder("draw-bench");
    // Set ahead of the launch, since the new folder holds no save and the game therefore starts
    // fresh.
    TutorialHandler::freshGameStep = TutorialHandler::finishedStep;
    Harness::Options options;
    options.data = pattern;
    Harness game(options);
    game.Run("launch");
    game.Run("step 600");
    game.Run("play 10");
    auto& app = *game.app();
    auto& world = app.world();
    const auto view = pf::Camera::Main(world)->DrawnView();
    // Positions are drawn at random within the view as it stands now, so each coin starts on
    // screen.
    for (int i = 0; i < flyingCoins; ++i) {
        const pf::Vec3 at{world.random.Range(view.min.x, view.max.x),
                          world.random.Range(view.min.y, view.max.y), 0};
        if (pf::Object* coin = world.Instantiate("FlyingCoin", at, 0, nullptr))
            coin->localScale = pf::Vec3(0.4f);
    }
    // A trial draw before the loop: without a display the benchmark is skipped instead of timing
    // nothing.
    if (!app.Draw()) {
        state.SkipWithError("no display to draw into");
        return;
    }
    pf::Renderer::Stats stats;
    for (auto _ : state) {
        // The game moves on a sixtieth of a second between pictures, outside the time reported:
        // only TimedDraw's seconds count.
        app.Frame(1.0f / 60);
        double seconds = 0;
        stats = bench::TimedDraw(app, seconds);
        state.SetIterationTime(seconds);
    }
    // The figure of the last picture drawn, not a mean or a maximum.
    state.counters["drawCalls"] = stats.drawCalls;
    game.Run("quit");
    std::filesystem::remove_all(pattern);
}
// With no fixed iteration count, the library may call the function several times, each with a new
// game and folder.
BENCHMARK(BM_DrawPlayWithFlyingCoins)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
