// Drawing a busy frame offscreen: 200 sprites in the world and 30 labels on a canvas.
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace pf {
namespace {

constexpr int Sprites = 200, Labels = 30;
// Report fails a run whose last frame needs more than this, so a change that breaks batching shows
// up as an error and not just as a slower time.
constexpr int MostDrawCalls = 10;
const char* const FontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

/// Thirty labels on the interface canvas, laid out once.
struct Hud final : Overlay {
    // Null until BusyFrame points it at the scene's stage, which it does before registering the
    // overlay.
    const Stage* stage = nullptr;
    std::vector<TextLayout> labels;
    const Stage* DrawStage() const override { return stage; }
    bool Visible() const override { return true; }
    Vec2 CanvasSize() const override { return {360, 780}; }
    // Labels fill three columns, row by row: label 29 falls in column 2, row 9, at (260, 256),
    // well inside the 360 by 780 canvas.
    void Draw(DrawList& list) override {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const std::size_t column = i % 3, row = i / 3;
            const Vec3 at(20 + 120 * static_cast<float>(column), 40 + 24 * static_cast<float>(row), 0);
            Font::Draw(list, labels[i], Affine::Make(at, 0, {1, 1}), Color::Hex(0xffe070),
                       Color::Hex(0x000000));
        }
    }
};

// Member order matters here: the world needs the clock, the font needs the art, and the renderer
// needs the world, art and font. Destruction runs the other way, so the hud and the display go
// before the world that owns the renderer.
struct BusyFrame {
    ManualClock clock{WallTime{}};
    World world{clock, 1};
    Art art{".", 1.2f};
    Font font{art, FontFile};
    Renderer* renderer = &world.AddSystem(std::make_unique<Renderer>(world, art, font));
    std::unique_ptr<Display> display;
    std::string error;
    Hud hud;

    BusyFrame() {
        // The last argument of 0 keeps a driver already set in the environment. It has to be set
        // before the display opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // On failure the display stays null and the reason is left in error. The rest of the frame
        // is still built, so each benchmark tests the display before drawing.
        display = Display::Open("bench", world.screen.width, world.screen.height, true, error);
        if (display) renderer->SetDisplay(display.get());
        world.Create("camera").Add<Camera>();
        const Sprite* pictures[4];
        for (int p = 0; p < 4; ++p) {
            // One value fills all four channels, alpha included: 40, 100, 160 and 220 for the four
            // pictures.
            std::vector<std::uint8_t> rgba(std::size_t{32} * 32 * 4, static_cast<std::uint8_t>(60 * p + 40));
            pictures[p] = art.Add("gem" + std::to_string(p), 32, 32, rgba, 64);
        }
        for (int i = 0; i < Sprites; ++i) {
            auto& sprite = world.Create("gem").Add<SpriteRenderer>();
            // Picture and sort order cycle with periods 4 and 3, so every pairing turns up once in
            // each 12 sprites and neighbours in creation order never share a picture.
            sprite.picture = pictures[i % 4];
            sprite.sortOrder = i % 3;
            sprite.object().localPosition = {world.random.Range(-2.5f, 2.5f), world.random.Range(-5.0f, 5.0f),
                                             0};
            sprite.object().localRotation = world.random.Range(0.0f, 360.0f);
        }
        TextStyle style;
        style.size = 16;
        style.outlineWidth = 1.5f;
        for (int i = 0; i < Labels; ++i)
            hud.labels.push_back(font.Layout("Gem " + std::to_string(i * 37), style, {0, 0}));
        hud.stage = &world.sceneStage();
        renderer->Register(hud);
    }
    ~BusyFrame() {
        // The renderer outlives the hud and the display, so both are detached here before the
        // members are destroyed.
        renderer->Unregister(hud);
        if (display) renderer->SetDisplay(nullptr);
    }
};

// The draw calls are those of the last frame, while the time is the mean over all frames, with 0
// for a run of none.
void Report(benchmark::State& state, const Renderer::Stats& stats, double totalMs, std::int64_t frames) {
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["rendererMs"] = frames ? totalMs / static_cast<double>(frames) : 0;
    if (stats.drawCalls > MostDrawCalls) state.SkipWithError("more draw calls than a busy frame may take");
}

/// The renderer's own work: sorting, filling the lists and handing them to GL.
void BM_DrawBusyFrame(benchmark::State& state) {
    BusyFrame frame;
    if (!frame.display) {
        state.SkipWithError(frame.error.c_str());
        return;
    }
    Renderer::Stats stats = frame.renderer->Draw(); // uploads the pages once
    // Sums the renderer's own figure, kept apart from the benchmark's time, which also takes in
    // the swap.
    double totalMs = 0;
    for (auto _ : state) {
        stats = frame.renderer->Draw();
        frame.display->Swap();
        totalMs += stats.ms;
    }
    Report(state, stats, totalMs, state.iterations());
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond);

/// The same frame waited for: read back, so the software rasteriser's work is counted too.
void BM_DrawAndReadBusyFrame(benchmark::State& state) {
    BusyFrame frame;
    if (!frame.display) {
        state.SkipWithError(frame.error.c_str());
        return;
    }
    Renderer::Stats stats;
    // An untimed first draw keeps one-off uploads out of the loop, as in the benchmark above.
    frame.renderer->Draw();
    double totalMs = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame.renderer->Capture(&stats));
        totalMs += stats.ms;
    }
    Report(state, stats, totalMs, state.iterations());
}
BENCHMARK(BM_DrawAndReadBusyFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pf
