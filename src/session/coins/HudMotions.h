#pragma once
#include "platform/core/Component.h"

namespace delvari {

/// A coin turning about its upright axis. Our transforms turn only in the picture's plane, so the turn
/// shows as the coin's width following the cosine of its angle.
class coinAnimation_spinYAxis : public pf::Component {
public:
    float speed = 150; ///< Degrees a second.

    void Start() override;
    void Update() override;

private:
    float angle_ = 0;
    float restWidth_ = 1;
};

/// A glow that turns slowly, clockwise, behind what it decorates.
class forceField_constantRotation : public pf::Component {
public:
    float rotationSpeed = 30; ///< Degrees a second.

    void Update() override;
};

/// Holds its object at one world rotation whatever its parent does, after every frame handler.
class FixedRotation : public pf::Component {
public:
    float TargetRotation = 0; ///< World degrees.

    void LateUpdate() override;
};

} // namespace delvari
