/*
 * Follows the first touch across frames: a press that begins off the controls sets the caller's
 * flag, and the lift spends it and yields the world point under the finger.
 */
#include "session/hud/GroundTap.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"

namespace delvari {

std::optional<pf::Vec3> TakeGroundTap(pf::World& world, bool& pressing) {
    auto* input = pf::Input::Of(world);
    if (!input || input->touches().empty()) return std::nullopt;
    const pf::Touch& primary = input->touches().front();
    // A press on a control is that control's, not a spot on the ground.
    auto* ui = pf::UiSystem::Of(world);
    if (primary.phase == pf::Touch::Phase::Began && !(ui && ui->HitTest(primary.position))) pressing = true;
    if (primary.phase != pf::Touch::Phase::Ended) return std::nullopt;
    // Cleared at the lift even when no camera is found, so that a lost tap is not paid out at a
    // later lift.
    const bool pressed = std::exchange(pressing, false);
    auto* camera = pf::Camera::Main(world);
    if (!pressed || !camera) return std::nullopt;
    return camera->ScreenToWorld(primary.position);
}

} // namespace delvari
