#pragma once
#include "platform/core/World.h"
#include "platform/render/Art.h"
#include "platform/render/Draw.h"
#include "platform/render/GroundMask.h"
#include "platform/render/Text.h"

#include <filesystem>
#include <memory>
#include <string>

union SDL_Event;

namespace pf {

/// The window (or a hidden surface) with its OpenGL ES 2 context.
class Display {
public:
    /// Opens a window; `offscreen` uses a surface nobody sees (the driver's and the tests' pictures), for
    /// which the caller sets SDL_VIDEODRIVER=offscreen when there is no desktop. On failure returns null and
    /// says why in `error`, in one line.
    static std::unique_ptr<Display> Open(const std::string& title, int width, int height, bool offscreen,
                                         std::string& error);
    virtual ~Display() = default;
    virtual void Swap() = 0;
    virtual int width() const = 0; ///< Drawable pixels.
    virtual int height() const = 0;
    virtual void Resize(int width, int height) = 0;
};

/// Pixels read back from the window: straight RGBA, row 0 at the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Color At(int x, int y) const; ///< Opaque black outside.
};

/// What the graphics driver says of itself.
struct GraphicsFacts {
    std::string device;    ///< The renderer's name.
    std::string interface; ///< The version of the drawing interface.
    int memoryMb = 0;      ///< The graphics memory; 0 where the driver does not tell.
};

/// The running stages in the order they are painted: each with a camera, its world and then its canvases;
/// after them those without a camera, which hold only interface (loading screen, pop-ups) and so go over
/// everything.
std::vector<const Stage*> StagesInDrawOrder(const World& world);

/// Draws every running stage: its camera's drawables sorted, then its canvases. Batches by atlas page and
/// material, so the cost follows what is on screen.
class Renderer : public System {
public:
    Renderer(World& world, Art& art, Font& font);
    ~Renderer() override;

    /// Attaches the display to draw into, whose context must be current; without one, Draw only counts.
    /// Detach (null) before closing the display: that frees what the renderer holds on the GPU.
    void SetDisplay(Display* display);
    /// Why the last SetDisplay could not draw, or empty.
    const std::string& error() const;
    /// The driver of the display last attached; empty before one is.
    const GraphicsFacts& graphics() const;
    struct Stats {
        int drawCalls = 0;
        double ms = 0;
    };
    Stats Draw();
    /// Waits until the display holds everything drawn so far.
    void Finish();
    /// Draws a frame and reads it back; empty without a display.
    Pixels Capture(Stats* stats = nullptr);
    /// Draws a frame and writes it as a PNG file.
    bool Screenshot(const std::filesystem::path& png, Stats* stats = nullptr);

    /// The overlays that the next frame paints, in the order it paints them: the last lies on top.
    std::vector<Overlay*> OverlaysInDrawOrder() const;

    void Register(Drawable& d);
    void Unregister(Drawable& d);
    void Register(Overlay& o);
    void Unregister(Overlay& o);
    /// Ground masks drawn by Ground batches that name them.
    void Register(GroundMask& mask);
    void Unregister(GroundMask& mask);

    Art& art() const { return *art_; }
    Font& font() const { return *font_; }
    static Renderer* Of(const World& world) { return world.system<Renderer>(); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    World* world_;
    Art* art_;
    Font* font_;
};

} // namespace pf
