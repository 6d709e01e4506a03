/*
 * Sets up what the rendering tests share: a small world, flat test pictures, and a way to compare
 * pixels. Scene wires clock, world, art, font, renderer and camera together and opens a display on
 * request. Offscreen builds on it for tests that look at pixels, and skips them when no display
 * opened. Flat makes a picture, Place puts it into the world, and PixelOf and ExpectColor check
 * where it came out.
 */
#pragma once
// A world with a camera and a renderer, drawing offscreen when a display can be opened here.
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pf::test {

inline const char* const FontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
inline const Color Background = Color::Hex(0x204060);
inline const std::filesystem::path TestArt = std::filesystem::path(__FILE__).parent_path() / "art";

/// Width 80 and height 160 pixels: the camera's ten units of height are 16 pixels each.
struct Scene {
    static constexpr int Width = 80, Height = 160;
    static constexpr float PixelsPerUnit = 16;

    // Members are built from the top down: the world takes the clock and the font takes the art,
    // so these must stay in this order.
    ManualClock clock{WallTime{}};
    World world{clock, 1};
    Art art{TestArt, 1.0f};
    Font font{art, FontFile};
    // Owned by the world, as is the camera; these are plain pointers for the tests' convenience.
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
    std::unique_ptr<Display> display;
    std::string error;

    explicit Scene(bool draw) {
        world.screen = {Width, Height, 0, 0, Width, Height, 1};
        world.log.sink = [](const Log::Line&) {};
        art.SetLog(&world.log);
        renderer = &world.AddSystem(std::make_unique<Renderer>(world, art, font));
        camera = &world.Create("camera").Add<Camera>();
        camera->background = Background;
        if (!draw) return;
        // The final 0 keeps a driver that is already set in the environment. SDL looks at the
        // variable when video starts, so this has to come before the display is opened.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        display = Display::Open("tests", Width, Height, true, error);
        // A failed open is no failure here: display stays null and error holds the reason.
        if (display) renderer->SetDisplay(display.get());
    }
    ~Scene() {
        // The display is destroyed before the world that owns the renderer, so the renderer has to
        // let go of it first.
        if (display) renderer->SetDisplay(nullptr);
    }

    /// A picture of one flat colour, `pixels` square, one world unit across.
    const Sprite* Flat(const std::string& name, Color color, int pixels = 8) {
        std::vector<std::uint8_t> rgba;
        const std::uint32_t packed = PackColor(color);
        // Red is in the lowest byte of the packed colour, so shifts of 0, 8, 16 and 24 write red,
        // green, blue and alpha in the order Art::Add takes them.
        for (int i = 0; i < pixels * pixels; ++i)
            for (int b = 0; b < 4; ++b)
                rgba.push_back(static_cast<std::uint8_t>(packed >> (8 * b)));
        return art.Add(name, pixels, pixels, rgba, static_cast<float>(pixels));
    }
    /// The window pixel that shows a world point.
    static glm::ivec2 PixelOf(Vec2 world) {
        // World (1, 2) gives 40 + 16 = 56 and 80 - 32 = 48, as pixel rows run downwards. It holds
        // while the camera is at the origin with its usual height and the view is centred in the
        // window.
        return {static_cast<int>(Width / 2.0f + world.x * PixelsPerUnit),
                static_cast<int>(Height / 2.0f - world.y * PixelsPerUnit)};
    }
};

// Compares red, green and blue within about two steps of 255 and leaves alpha out. A miss is
// reported and the test goes on.
inline void ExpectColor(const Pixels& image, glm::ivec2 at, Color expected, float tolerance = 2.5f / 255) {
    const Color got = image.At(at.x, at.y);
    EXPECT_NEAR(got.r, expected.r, tolerance) << "at " << at.x << "," << at.y;
    EXPECT_NEAR(got.g, expected.g, tolerance) << "at " << at.x << "," << at.y;
    EXPECT_NEAR(got.b, expected.b, tolerance) << "at " << at.x << "," << at.y;
}

class Offscreen : public ::testing::Test {
protected:
    Scene scene{true};
    void SetUp() override {
        if (!scene.display) GTEST_SKIP() << "no display here: " << scene.error;
        // A display that opened but left the renderer with an error is a failure, not a skip.
        ASSERT_EQ(scene.renderer->error(), "");
    }
    SpriteRenderer& Place(const Sprite* picture, Vec2 at) {
        auto& sprite = scene.world.Create("sprite").Add<SpriteRenderer>();
        sprite.picture = picture;
        sprite.object().localPosition = {at.x, at.y, 0};
        return sprite;
    }
};

} // namespace pf::test
