#pragma once
#include "platform/core/Component.h"

#include <vector>

namespace delvari {

/// Shakes its object (the camera, under its rig) by the shake it has been given, which dies away.
class BrkCameraShake : public pf::Component {
public:
    float Shake = 0;
    float ShakeDamping = 10;        ///< How fast the shake dies away; negative stops it at once.
    float ShakeScale = 1;           ///< World units of offset at a shake of 1.
    float ShakeSpeed = 10;          ///< How fast the offset wanders.
    float offsetX = 0, offsetY = 0; ///< Where each axis reads the noise.

    /// Every enabled receiver.
    static const std::vector<BrkCameraShake*>& All() { return enabled_; }
    /// Smooth noise in 0..1.
    static float Noise(float x, float y);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static std::vector<BrkCameraShake*> enabled_;
    static const bool classState_;
};

/// Adds its shake to every enabled receiver when it is made: a mining hit, an explosion.
class BrkShake : public pf::Component {
public:
    float Shake = 0;

    void Awake() override;
};

} // namespace delvari
