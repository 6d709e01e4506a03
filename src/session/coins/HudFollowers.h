#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {
class Camera;
class Canvas;
class RectTransform;
} // namespace pf

namespace delvari {

/// Drifts after the pickaxe: each frame it closes a share of the way that grows with the frame's time.
class FollowPickaxe : public pf::Component {
public:
    PF_NEEDS(pickaxe)
    pf::Ref<pf::Object> pickaxe;
    float smoothSpeed = 0.125f;

    void Start() override;
    void Update() override;
};

/// Keeps an interface element over the pickaxe, `offset` canvas units from the pickaxe's point on screen.
/// The element is anchored at its canvas's lower left.
class UIFollowsPickaxe : public pf::Component {
public:
    PF_NEEDS(pickaxe, canvas, camera)
    pf::Ref<pf::Object> pickaxe;
    pf::Ref<pf::Canvas> canvas; ///< The element's.
    pf::Ref<pf::Camera> camera; ///< The one that shows the pickaxe.
    pf::Vec2 offset{0, 45};

    void FixedUpdate() override;
};

/// Keeps a world object's height within the screen as the camera stood at the start.
class StayWithinScreenBounds : public pf::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    float screenBottomEdge = 0, screenTopEdge = 0;
};

} // namespace delvari
