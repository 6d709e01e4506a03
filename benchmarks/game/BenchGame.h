#pragma once
// What the game benchmarks share: a data folder of their own and the real game, quiet and without sound.
#include "platform/app/Application.h"
#include "scene/Game.h"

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

} // namespace delvari::bench
