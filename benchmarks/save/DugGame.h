#pragma once
// The game that the save benchmarks measure: three chunks dug through with a winding tunnel.
#include "caves/CaveHandler.h"
#include "platform/app/Application.h"
#include "scene/Game.h"
#include "session/camera/CameraMover.h"
#include "session/ground/BrkDestructible.h"
#include "session/tutorial/TutorialHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace delvari::bench {

constexpr int dugChunks = 3;
constexpr float frame = 1.0f / 60;
constexpr int holesPerChunk = 60;
constexpr float holeRadius = 9; ///< Pixels: about the pickaxe's cut.

/// The real game in a folder of its own, with the pickaxe sent ahead until three chunks lie past the home
/// base.
struct Game {
    std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "save-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return std::filesystem::path(pattern);
    }();
    std::unique_ptr<pf::Application> app;

    Game() {
        pf::Application::Options options;
        options.dataFolder = folder;
        options.silent = true;
        options.registerScenes = RegisterScenes;
        options.firstScene = BootSceneName;
        std::string error;
        app = pf::Application::Create(std::move(options), error);
        if (!app) throw std::runtime_error(error);
        app->world().log.sink = [](const pf::Log::Line&) {};
        // Nothing is saved during the tutorial.
        TutorialHandler::freshGameStep = TutorialHandler::finishedStep;
        app->Launch();
        Step(600);
        auto& caves = *app->world().FindComponent<CaveHandler>();
        pf::Object& pickaxe = *app->world().FindComponent<CameraMover>()->pickaxe;
        for (int hop = 1; caves.allGrounds_byCave.size() < dugChunks && hop < 10; ++hop) {
            pickaxe.SetPosition({46.0f * static_cast<float>(hop) - 10, 0, 0});
            Step(30);
        }
        for (std::size_t i = 0; i < caves.allGrounds_byCave.size(); ++i)
            Dig(*caves.allGrounds_byCave[i]->GetInChildren<BrkDestructible>(true), static_cast<int>(i));
    }
    ~Game() {
        app.reset();
        std::filesystem::remove_all(folder);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            app->Frame(frame);
    }
    /// A winding tunnel of round holes across the chunk, soft-edged as the pickaxe leaves them.
    static void Dig(BrkDestructible& mask, int seed) {
        const int w = mask.alphaWidth, h = mask.alphaHeight;
        for (int n = 0; n < holesPerChunk; ++n) {
            const float cx = static_cast<float>(w) * (static_cast<float>(n) + 0.5f) / holesPerChunk;
            const float cy =
                static_cast<float>(h) * (0.5f + 0.3f * std::sin(0.2f * static_cast<float>(n + seed)));
            for (int y = std::max(0, int(cy - holeRadius) - 1); y < std::min(h, int(cy + holeRadius) + 2);
                 ++y)
                for (int x = std::max(0, int(cx - holeRadius) - 1); x < std::min(w, int(cx + holeRadius) + 2);
                     ++x) {
                    const float d =
                        std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) - holeRadius;
                    auto& alpha = mask.alphaData[mask.Index(x, y)].a;
                    alpha =
                        std::min(alpha, static_cast<std::uint8_t>(255 * std::clamp(d + 0.5f, 0.0f, 1.0f)));
                }
        }
    }
};

} // namespace delvari::bench
