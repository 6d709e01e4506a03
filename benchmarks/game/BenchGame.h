#pragma once
// What the game benchmarks share: a data folder of their own, the real game, quiet and without sound, and
// the timing of a picture.
#include "drive/Harness.h"
#include "platform/app/Application.h"
#include "platform/render/Renderer.h"
#include "scene/Game.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace delvari::bench {

inline std::filesystem::path TemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

/// The game in `folder`, not yet launched, its log silent.
inline std::unique_ptr<pf::Application> CreateGame(const std::filesystem::path& folder, std::uint64_t seed) {
    pf::Application::Options options;
    options.dataFolder = folder;
    options.seed = seed;
    options.silent = true;
    options.registerScenes = RegisterScenes;
    options.firstScene = BootSceneName;
    std::string error;
    auto app = pf::Application::Create(std::move(options), error);
    if (!app) throw std::runtime_error(error);
    app->world().log.sink = [](const pf::Log::Line&) {};
    return app;
}

/// Runs a driver command that must succeed.
inline nlohmann::json Must(Harness& game, const std::string& command) {
    auto answer = game.Run(command);
    if (!answer["ok"].get<bool>()) throw std::runtime_error(command + ": " + answer.dump());
    return answer;
}

/// Draws the scene once and waits until the picture is done, so that a software rasteriser's work counts
/// too; answers the renderer's figures and the seconds it took.
inline pf::Renderer::Stats TimedDraw(pf::Application& app, double& seconds) {
    const auto begin = std::chrono::steady_clock::now();
    const pf::Renderer::Stats stats = app.renderer().Draw();
    app.renderer().Finish();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return stats;
}

} // namespace delvari::bench
