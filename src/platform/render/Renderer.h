#pragma once
#include "platform/core/World.h"
#include "platform/render/Art.h"
#include "platform/render/Draw.h"
#include "platform/render/Text.h"

#include <filesystem>
#include <memory>
#include <string>

union SDL_Event;

namespace pf {

/// The window (or a hidden surface) with its OpenGL ES 2 context.
class Display {
public:
    /// Opens a window; `offscreen` uses a surface nobody sees (the driver's and the tests' pictures).
    /// On failure returns null and says why in `error`.
    static std::unique_ptr<Display> Open(const std::string& title, int width, int height, bool offscreen,
                                         std::string& error);
    virtual ~Display() = default;
    virtual void Swap() = 0;
    virtual int width() const = 0;  ///< Drawable pixels.
    virtual int height() const = 0;
    virtual void Resize(int width, int height) = 0;
};

/// Draws every running stage: its camera's drawables sorted, then its canvases. Batches by atlas page and
/// material, so the cost follows what is on screen.
class Renderer : public System {
public:
    Renderer(World& world, Art& art, Font& font);
    ~Renderer() override;

    /// Attaches the display to draw into; without one, Draw only counts.
    void SetDisplay(Display* display);
    struct Stats {
        int drawCalls = 0;
        double ms = 0;
    };
    Stats Draw();
    /// Draws a frame and writes it as a PNG file.
    bool Screenshot(const std::filesystem::path& png, Stats* stats = nullptr);

    void Register(Drawable& d);
    void Unregister(Drawable& d);
    void Register(Overlay& o);
    void Unregister(Overlay& o);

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
