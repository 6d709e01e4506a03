#include "platform/render/Renderer.h"
#include "platform/render/SdlHandles.h"

namespace pf {

namespace {

/// Keeps SDL's video running while a display is open.
struct VideoUse {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ~VideoUse() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

class SdlDisplay final : public Display {
public:
    // Declared so that the context goes before the window, and both before the video system.
    std::unique_ptr<VideoUse> video = std::make_unique<VideoUse>();
    sdl::Window window;
    sdl::GlContext context;
    bool offscreen = false;

    void Swap() override { SDL_GL_SwapWindow(window.get()); }
    int width() const override { return DrawableSize().x; }
    int height() const override { return DrawableSize().y; }
    void Resize(int width, int height) override;

private:
    glm::ivec2 DrawableSize() const {
        glm::ivec2 size{0};
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }
};

void AskForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Uint32 WindowFlags(bool offscreen) {
    return SDL_WINDOW_OPENGL |
           (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void SdlDisplay::Resize(int width, int height) {
    if (!offscreen) {
        SDL_SetWindowSize(window.get(), width, height);
        return;
    }
    // A hidden surface keeps the size it was made with: the context moves to a new one of the new size.
    sdl::Window resized(SDL_CreateWindow(SDL_GetWindowTitle(window.get()), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, width, height, WindowFlags(true)));
    if (resized && SDL_GL_MakeCurrent(resized.get(), context.get()) == 0) window = std::move(resized);
}

} // namespace

std::unique_ptr<Display> Display::Open(const std::string& title, int width, int height, bool offscreen,
                                       std::string& error) {
    auto display = std::make_unique<SdlDisplay>();
    if (!display->video->ok) {
        error = std::string("No video: ") + SDL_GetError();
        return nullptr;
    }
    AskForGles2();
    display->offscreen = offscreen;
    display->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           width, height, WindowFlags(offscreen)));
    if (!display->window) {
        error = std::string("No window: ") + SDL_GetError();
        return nullptr;
    }
    display->context.reset(SDL_GL_CreateContext(display->window.get()));
    if (!display->context) {
        error = std::string("No OpenGL ES 2 context: ") + SDL_GetError();
        return nullptr;
    }
    // Nobody watches a hidden surface, so it need not wait for the screen.
    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
    return display;
}

} // namespace pf
