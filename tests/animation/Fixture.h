#pragma once
#include "platform/animation/Animator.h"
#include "platform/animation/Tint.h"
#include "platform/animation/Tween.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace animtest {

/// Something with a colour, as a drawing component would have.
struct Paint : pf::Component {
    pf::Color color{1, 1, 1, 1};
};

/// A world with the animation systems, stepping in frames of a chosen length.
struct AnimationFixture : ::testing::Test {
    pf::ManualClock clock{pf::WallTime{}};
    pf::World world{clock, 7};
    pf::Tweens& tweens = world.AddSystem(std::make_unique<pf::Tweens>());
    pf::Animators& animators = world.AddSystem(std::make_unique<pf::Animators>());

    AnimationFixture() { pf::Tint::Register<Paint>(&Paint::color); }

    pf::Object& Make(const std::string& name, pf::Object* parent = nullptr) {
        return world.Create(name, parent);
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            world.Frame(dt);
    }
};

} // namespace animtest
