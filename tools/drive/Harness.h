#pragma once
#include "platform/app/Application.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace delvari {

/// Plays the real scene with no window and no waiting. The driver reads its commands from standard input;
/// the tests call it directly.
class Harness {
public:
    struct Options {
        std::filesystem::path data;
        std::uint64_t seed = 1;
        int width = 432, height = 936;
        pf::WallTime clock;
    };
    static std::optional<Options> ParseArguments(int argc, char** argv, std::string& error);
    /// Options for a test: a fresh data folder of its own and the usual date.
    static Options ForTest(const std::string& name);

    explicit Harness(Options options);
    ~Harness();

    /// Runs one command line and answers with one line of JSON.
    std::string Execute(const std::string& line);
    /// The same, answering parsed JSON.
    nlohmann::json Run(const std::string& line);

    pf::Application* app() { return app_.get(); }
    pf::World& world() { return app_->world(); }
    bool running() const { return app_ != nullptr; }

private:
    using Json = nlohmann::json;
    Json Launch();
    Json Step(int frames);
    Json Finger(const std::string& kind, std::istream& args);
    Json Tap(const std::string& name);
    Json Ui();
    Json Find(const std::string& tag);
    Json State();
    Json Shot(const std::string& file);
    Json Clock(double seconds);
    Json Log();
    Json Sounds();
    void Frame();

    Options options_;
    std::unique_ptr<pf::Application> app_;
};

} // namespace delvari
