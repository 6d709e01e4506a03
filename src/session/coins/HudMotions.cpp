#include "session/coins/HudMotions.h"

#include "platform/core/Math.h"
#include "platform/core/World.h"

#include <cmath>

namespace delvari {
namespace {

constexpr float phasePerUnit = 137; ///< Degrees of a coin's turn per unit of its place.

} // namespace

void coinAnimation_spinYAxis::Start() {
    restWidth_ = object().localScale.x;
    // Coins side by side turn out of step, as coins tossed into the rock would.
    const pf::Vec3 at = object().position();
    angle_ = std::fmod(std::abs(at.x + at.y) * phasePerUnit, 360.0f);
}

void coinAnimation_spinYAxis::Update() {
    angle_ = std::fmod(angle_ + speed * time().deltaTime, 360.0f);
    object().localScale.x = restWidth_ * std::cos(angle_ * pf::Deg2Rad);
}

void forceField_constantRotation::Update() {
    object().localRotation = std::fmod(object().localRotation - rotationSpeed * time().deltaTime, 360.0f);
}

void FixedRotation::LateUpdate() { object().SetRotation(TargetRotation); }

} // namespace delvari
