// The game's own loop in a real window: the platform's events become fingers, keys and lifecycle calls.
#include "platform/app/Application.h"

#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <optional>

namespace pf {
namespace {

// The mouse plays as finger 0, so a drag with the left button reaches Input by the same calls as a
// touch.
constexpr int MouseFinger = 0;
constexpr int TouchFingerBase = 1; // touch ids follow the mouse's

// Empty for a key with no meaning here, which HandleEvents then drops. The back button of a phone
// counts as Escape.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_w:
    case SDLK_UP:
        return Key::Up;
    case SDLK_s:
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_a:
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_d:
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_SPACE:
        return Key::Space;
    default:
        return std::nullopt;
    }
}

/// Touch devices report 0..1 of the window; fingers are numbered from 1, in the order they land.
int TouchId(SDL_FingerID finger) { return TouchFingerBase + static_cast<int>(finger % 64); }

} // namespace

// Empties the event queue once per frame. A quit event just clears `running`: the events behind it
// are still handled, and Run does the leaving.
void Application::HandleEvents(bool& running) {
    auto& in = input();
    const auto& screen = world_->screen;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Pause(false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Pause(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) Pause(false);
            // The release of a button or key may go to another window once the focus is lost,
            // which would leave it held here.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.ReleaseAll();
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                display_->Resize(e.window.data1, e.window.data2);
                // The screen takes its size from the display after the resize, not from the event.
                ApplyScreen(display_->width(), display_->height());
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches. Skipping those keeps one touch from
            // landing twice, as finger 0 and under its own id.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.FingerDown(MouseFinger, {float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                in.FingerMove(MouseFinger, {float(e.motion.x), float(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.FingerUp(MouseFinger);
            break;
        case SDL_FINGERDOWN:
            // Scaled to the screen: x = 0.5 on a screen 432 wide lands at 216.
            in.FingerDown(TouchId(e.tfinger.fingerId),
                          {e.tfinger.x * screen.width, e.tfinger.y * screen.height});
            break;
        case SDL_FINGERMOTION:
            in.FingerMove(TouchId(e.tfinger.fingerId),
                          {e.tfinger.x * screen.width, e.tfinger.y * screen.height});
            break;
        case SDL_FINGERUP:
            in.FingerUp(TouchId(e.tfinger.fingerId));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are dropped, so a key held down gives one press and one release.
            if (auto key = KeyOf(e.key.keysym.sym); key && !e.key.repeat)
                in.SetKey(*key, e.type == SDL_KEYDOWN);
            break;
        default:
            break;
        }
    }
}

int Application::Run() {
    Launch();
    bool running = true;
    // Read after Launch, so the time spent loading the first scene stays out of the first frame's
    // dt.
    auto last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (running && !world_->quitting()) {
        HandleEvents(running);
        if (!running) break;
        auto now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>((now - last) / frequency);
        // Moved on before the pause check: time spent paused is thrown away in steps of about 50
        // ms instead of arriving as one huge dt on return. Events are still read between the
        // steps, as the event that ends the pause comes through them.
        last = now;
        if (paused_) {
            SDL_Delay(50);
            continue;
        }
        Frame(dt);
        renderer().Draw();
        display_->Swap();
    }
    // Reached both when the window closes and when the world itself asks to quit.
    Quit();
    return 0;
}

} // namespace pf
