#pragma once
#include "platform/core/Clock.h"
#include "platform/core/World.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pf {

class Art;
class Audio;
class Display;
class Font;
class Input;
class Renderer;
struct Services;

/// One run of the game: its world with every engine service, its art, its files and its clock.
/// The game's window, the headless driver and the tests all make one of these and load the same scene.
class Application {
public:
    struct Options {
        std::filesystem::path dataFolder;   ///< Where saves go; empty for the platform's data folder.
        std::filesystem::path assetsFolder; ///< Empty to find the assets beside the program.
        std::uint64_t seed = 0;             ///< 0: from the time of day.
        int width = 432, height = 936;      ///< The window or the drawn picture, in pixels.
        std::optional<WallTime> startDate;  ///< Set: a clock that moves only with frames.
        bool window = false;                ///< A real window (the game), else headless.
        bool silent = false;                ///< No sound device; sounds are only recorded.
        /// Registers the game's scenes and class-level state; called for each new world.
        std::function<void(World&)> registerScenes;
        std::string firstScene;
    };

    /// Null, with one line in `error`, when the display, the assets or the font cannot be had.
    static std::unique_ptr<Application> Create(Options options, std::string& error);
    ~Application();

    World& world() { return *world_; }
    Input& input();
    Renderer& renderer();
    Services& services();
    Art& art() { return *art_; }
    Clock& clock() { return *clock_; }
    const std::filesystem::path& dataFolder() const { return options_.dataFolder; }
    const std::filesystem::path& assetsFolder() const { return options_.assetsFolder; }

    /// Loads the first scene.
    void Launch();
    /// One frame of `dt` seconds; the clock moves with it when it is not the system's.
    void Frame(float dt);
    /// Draws into the display, opening an offscreen one first if there is none.
    bool Draw(int* drawCalls = nullptr, double* ms = nullptr);
    bool Screenshot(const std::filesystem::path& png, int* drawCalls, double* ms, std::string& error);
    void Pause(bool paused);
    /// Closing the window: a pause, then a quit.
    void Quit();

    /// The game's own loop in a window: events, frames at the display's pace, drawing. Returns the exit code.
    int Run();

    /// Finds the assets folder beside the program or in the installed data folder.
    static std::filesystem::path FindAssets();

private:
    Application() = default;
    bool Open(std::string& error);
    void ApplyScreen(int width, int height);
    void HandleEvents(bool& running);

    Options options_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Art> art_;
    std::unique_ptr<Font> font_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<World> world_;
    bool paused_ = false;
    float sinceFreePagesReturned_ = 0; ///< Seconds of frames.
};

} // namespace pf
