/*
 * Sets up the game's world with its screen, art, services and systems, then runs and draws it
 * frame by frame. Create calls Open, whose steps build on each other: the folders come first, then
 * clock and world, the screen size, art and font, and last the systems that use them. Without a
 * window the world runs silently with recording services, and an offscreen display is opened only
 * when Draw is first called. Launch loads the first scene, Frame moves time on and Draw makes the
 * picture.
 */
#include "platform/app/Application.h"

#include "platform/app/Systems.h"
#include "platform/input/Input.h"
#include "platform/render/Art.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/Services.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pf {
namespace {

// Shapes are width over height, so the tall 9:21 (about 0.43) is the minimum and 9:16 (0.5625) the
// maximum. The desktop shape, about 0.46, lies between them.
constexpr float ViewAspectMin = 9.0f / 21, ViewAspectMax = 9.0f / 16, DesktopAspect = 9.0f / 19.5f;
// The view's height in canvas units, whatever its pixels: a view 1560 pixels high has a density of
// 2.
constexpr float CanvasHeight = 780;
constexpr const char* FontFile = "fonts/Quicksand-Bold.ttf";

struct SdlDeleter {
    // SDL allocated these strings, so they must go back through SDL_free and not through delete.
    void operator()(char* p) const { SDL_free(p); }
};

/// Every autosave copies the carved masks of the kept chunks, some hundred kilobytes each, and lets them
/// go. Left to itself the allocator would keep such blocks in the heap after the first was freed, where they
/// scatter and hold the memory of the largest save for good; given back at once, they cost a page mapping.
void ReturnLargeBlocks() {
#if defined(__GLIBC__)
    constexpr int largeBlock = 128 * 1024;
    // Setting the threshold by hand also stops glibc from raising it by itself when a large mapped
    // block is freed.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

/// The small blocks that play makes and frees leave whole free pages inside the heap, which the allocator
/// keeps: over an hour they add up to megabytes. Once a minute of play they go back to the system, a walk
/// of the heap of well under a millisecond.
void ReturnFreePages(float dt, float& sinceLast) {
#if defined(__GLIBC__)
    constexpr float every = 60;
    sinceLast += dt;
    if (sinceLast < every) return;
    sinceLast = 0;
    malloc_trim(0);
#else
    (void)dt;
    (void)sinceLast;
#endif
}

std::filesystem::path ProgramFolder() {
    std::unique_ptr<char, SdlDeleter> base(SDL_GetBasePath());
    // SDL may have no base path to give; the working folder then takes its place.
    return base ? std::filesystem::path(base.get()) : std::filesystem::current_path();
}

} // namespace

std::filesystem::path Application::FindAssets() {
    auto program = ProgramFolder();
    // The folder beside the program wins; the second one fits an installed layout with the program
    // in a folder next to `share`.
    for (const auto& candidate : {program / "assets", program / ".." / "share" / "delvari" / "assets"})
        if (std::filesystem::is_directory(candidate)) return std::filesystem::weakly_canonical(candidate);
    return {};
}

std::unique_ptr<Application> Application::Create(Options options, std::string& error) {
    // Comes first, so the limit already holds for the large blocks that Open allocates.
    ReturnLargeBlocks();
    std::unique_ptr<Application> app(new Application());
    app->options_ = std::move(options);
    if (!app->Open(error)) return nullptr;
    return app;
}

bool Application::Open(std::string& error) {
    auto& o = options_;
    if (o.assetsFolder.empty()) o.assetsFolder = FindAssets();
    // The font serves as the test for a usable folder, including one given in the options.
    if (o.assetsFolder.empty() || !std::filesystem::exists(o.assetsFolder / FontFile)) {
        error = "The game's assets are missing (looked beside " + ProgramFolder().string() + ")";
        return false;
    }
    if (o.dataFolder.empty()) {
        std::unique_ptr<char, SdlDeleter> pref(SDL_GetPrefPath("Delvari", "Delvari"));
        if (!pref) {
            error = std::string("No data folder: ") + SDL_GetError();
            return false;
        }
        o.dataFolder = pref.get();
    }
    std::filesystem::create_directories(o.dataFolder);
    // With a start date, game time moves only as Frame advances it; otherwise the clock follows
    // the system.
    if (o.startDate)
        clock_ = std::make_unique<ManualClock>(*o.startDate);
    else
        clock_ = std::make_unique<SystemClock>();
    // A seed of 0 means none was given, and the time since the steady clock's epoch is used so
    // that runs differ.
    std::uint64_t seed =
        o.seed ? o.seed
               : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    world_ = std::make_unique<World>(*clock_, seed);
    world_->dataFolder = o.dataFolder;

    int width = o.width, height = o.height;
    if (o.window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("No display: ") + SDL_GetError();
            return false;
        }
        SDL_Rect usable{0, 0, 1080, 1920};
        SDL_GetDisplayUsableBounds(0, &usable);
        // On a screen with 1040 usable pixels of height this asks for a window 956 high and 441
        // wide.
        height = static_cast<int>(usable.h * 0.92f);
        width = static_cast<int>(height * DesktopAspect);
        display_ = Display::Open("Delvari", width, height, false, error);
        if (!display_) return false;
        // The display may have come out in another size than asked for, so the real one is used
        // from here on.
        width = display_->width();
        height = display_->height();
    }
    // Must come before Art is made, which takes the density worked out here.
    ApplyScreen(width, height);

    art_ = std::make_unique<Art>(o.assetsFolder / "art", world_->screen.density);
    art_->SetLog(&world_->log);
    font_ = std::make_unique<Font>(*art_, o.assetsFolder / FontFile);
    if (!font_->ok()) {
        error = "The game's font could not be read: " + (o.assetsFolder / FontFile).string();
        return false;
    }
    services_ = o.window ? Services::Real(&world_->log, o.dataFolder)
                         : Services::Recording(&world_->log, o.dataFolder);
    world_->AddSystem(std::make_unique<ServiceHub>(*services_));
    AddEngineSystems(*world_, *art_, *font_, o.assetsFolder, o.silent || !o.window);
    if (display_) world_->system<Renderer>()->SetDisplay(display_.get());
    if (o.registerScenes) o.registerScenes(*world_);
    return true;
}

Application::~Application() {
    // The world goes first because its renderer holds a plain pointer to the display, and its
    // systems were given references to the art, font and services.
    world_.reset();
    display_.reset();
}

Input& Application::input() { return *world_->system<Input>(); }
Renderer& Application::renderer() { return *world_->system<Renderer>(); }
Services& Application::services() { return *services_; }

void Application::ApplyScreen(int width, int height) {
    auto& s = world_->screen;
    // The view keeps the shape it took at launch, within 9:16 to 9:21, and is fitted with bars.
    static_assert(ViewAspectMin < ViewAspectMax);
    // Before the first frame the shape comes from the window, held within the limits. Later calls
    // take it from the current view, so resizing changes the bars but not what the game shows,
    // apart from rounding to whole pixels.
    float aspect = world_->time.frameCount == 0
                       ? std::clamp(float(width) / float(height), ViewAspectMin, ViewAspectMax)
                       : float(s.viewWidth) / float(s.viewHeight);
    s.width = width;
    s.height = height;
    // A window wider than the view's shape gets bars at the sides, otherwise above and below. At
    // 1200 by 800 with an aspect of 0.5 the view is 400 by 800 and starts at x = 400.
    if (float(width) / float(height) > aspect) {
        s.viewHeight = height;
        s.viewWidth = static_cast<int>(std::lround(height * aspect));
    } else {
        s.viewWidth = width;
        s.viewHeight = static_cast<int>(std::lround(width / aspect));
    }
    s.viewX = (width - s.viewWidth) / 2;
    s.viewY = (height - s.viewHeight) / 2;
    s.density = float(s.viewHeight) / CanvasHeight;
}

void Application::Launch() { world_->LoadScene(options_.firstScene); }

void Application::Frame(float dt) {
    world_->Frame(dt);
    ReturnFreePages(dt, sinceFreePagesReturned_);
    // Advanced after the world's frame, so the systems see the time as it stood when the frame
    // began.
    if (options_.startDate) clock_->Advance(dt);
}

bool Application::Draw(int* drawCalls, double* ms) {
    if (!display_) {
        std::string error;
        // SDL reads this when the video subsystem starts, so it has to be set before. The last
        // argument, 0, keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        display_ = Display::Open("Delvari", world_->screen.width, world_->screen.height, true, error);
        if (!display_) {
            world_->log.Error("{}", error);
            return false;
        }
        renderer().SetDisplay(display_.get());
    }
    auto stats = renderer().Draw();
    if (drawCalls) *drawCalls = stats.drawCalls;
    if (ms) *ms = stats.ms;
    return true;
}

bool Application::Screenshot(const std::filesystem::path& png, int* drawCalls, double* ms,
                             std::string& error) {
    // Makes sure there is a display, opening the offscreen one if needed. The figures handed back
    // come from the renderer's own Screenshot below, not from this drawing.
    if (!Draw()) {
        error = "no display to draw into";
        return false;
    }
    Renderer::Stats stats;
    if (!renderer().Screenshot(png, &stats)) {
        error = "could not write " + png.string();
        return false;
    }
    if (drawCalls) *drawCalls = stats.drawCalls;
    if (ms) *ms = stats.ms;
    return true;
}

void Application::Pause(bool paused) {
    // A repeated call with the same state does nothing, so input is released and the world told
    // once per change.
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) input().ReleaseAll();
    world_->Pause(paused);
}

void Application::Quit() {
    // The world is paused before it is told to quit; if it is paused already, this step has no
    // effect.
    Pause(true);
    world_->Quit();
}

} // namespace pf
