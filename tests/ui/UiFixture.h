#pragma once
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pf::testing {

/// A pointer handler that writes down what it is told.
struct Recorder : Component, PointerHandler {
    std::vector<std::string> events;
    void OnPointerDown(const PointerEvent& e) override {
        events.push_back("down " + std::to_string(e.finger));
    }
    void OnDrag(const PointerEvent& e) override { events.push_back("drag " + std::to_string(e.finger)); }
    void OnPointerUp(const PointerEvent& e) override { events.push_back("up " + std::to_string(e.finger)); }
    void OnPointerClick(const PointerEvent& e) override {
        events.push_back("click " + std::to_string(e.finger));
    }
};

/// A world with input and a canvas on a view of two pixels a canvas unit, so that edges are exact.
struct UiFixture : ::testing::Test {
    ManualClock clock{WallTime{}};
    World world{clock, 1};
    Input& input = world.AddSystem(std::make_unique<Input>());
    UiSystem& ui = world.AddSystem(std::make_unique<UiSystem>(world));
    Canvas* canvas = nullptr;

    UiFixture() {
        world.screen = Screen{720, 1560, 0, 0, 720, 1560, 2};
        canvas = &world.Create("canvas").Add<Canvas>();
    }

    /// An element of that size whose centre sits at `center` (canvas units) inside `parent`'s rectangle.
    RectTransform& Element(const std::string& name, Vec2 center, Vec2 size, Object* parent = nullptr) {
        Object& o = world.Create(name, parent ? parent : &canvas->object());
        auto& rect = o.Add<RectTransform>();
        rect.SetAnchors(Vec2(0), Vec2(0));
        rect.anchoredPosition = center;
        rect.sizeDelta = size;
        return rect;
    }
    /// An element with a picture that takes touches.
    RectTransform& Target(const std::string& name, Vec2 center, Vec2 size, Object* parent = nullptr) {
        RectTransform& rect = Element(name, center, size, parent);
        rect.object().Add<Image>();
        return rect;
    }
    Vec2 Px(Vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.Frame(1.0f / 60);
    }
    /// A finger down and up again at a canvas point, a frame each.
    void Tap(int finger, Vec2 canvasPoint) {
        input.FingerDown(finger, Px(canvasPoint));
        Frames();
        input.FingerUp(finger);
        Frames();
    }
};

} // namespace pf::testing
