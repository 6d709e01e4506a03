/*
 * Moves objects by the pickaxe or holds them in view, each in its own step of the frame. The first
 * two read the pickaxe's position anew at every step, while the last uses edges measured once at
 * the start.
 */
#include "session/coins/HudFollowers.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace delvari {
namespace {

constexpr float settledSmoothSpeed = 4;

} // namespace

// Replaces whatever speed was set before the start.
void FollowPickaxe::Start() { smoothSpeed = settledSmoothSpeed; }

void FollowPickaxe::Update() {
    // At a speed of 4, a frame of 0.05 s closes a fifth of the gap. The upper limit keeps a frame
    // longer than 0.25 s from overshooting.
    const float share = std::clamp(smoothSpeed * time().deltaTime, 0.0f, 1.0f);
    const pf::Vec3 at = object().position();
    object().SetPosition(at + (pickaxe->position() - at) * share);
}

void UIFollowsPickaxe::FixedUpdate() {
    auto* rect = object().Get<pf::RectTransform>();
    if (!rect) return;
    rect->anchoredPosition = canvas->WorldToCanvasLocal(pickaxe->position(), *camera) + offset;
}

// The view is orthographic, so every depth meets the screen's edges at the same heights.
void StayWithinScreenBounds::Start() {
    auto* camera = pf::Camera::Main(world());
    const pf::Screen& screen = world().screen;
    // Screen heights count downwards, so the view's bottom is the larger number.
    const float bottomY = static_cast<float>(screen.viewY + screen.viewHeight);
    screenBottomEdge = camera->ScreenToWorld({0, bottomY}).y;
    screenTopEdge = camera->ScreenToWorld({0, static_cast<float>(screen.viewY)}).y;
}

void StayWithinScreenBounds::LateUpdate() {
    pf::Vec3 at = object().position();
    if (at.y < screenBottomEdge)
        at.y = screenBottomEdge;
    else if (at.y > screenTopEdge)
        at.y = screenTopEdge;
    else
        return;
    object().SetPosition(at);
}

} // namespace delvari
