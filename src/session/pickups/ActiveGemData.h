#pragma once
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace pf {
class Object;
}

namespace delvari {

/// The saved record of one placed pickup: a gem, a cluster coin, a potion, a treasure chest or the final gem.
struct ActiveGemData {
    static constexpr float collectedValue = -1; ///< `_calculatedValue` of a pickup that was taken.

    int _gemDataID = 0;
    pf::Vec3 _localScale{1};
    pf::Vec3 _position{0};
    glm::quat _rotation{1, 0, 0, 0};
    std::string _name; ///< The template's name.
    float _calculatedSize = 0;
    float _calculatedValue = 0;

    /// The pickup while it is in the scene; not saved.
    pf::Ref<pf::Object> _object;

    bool collected() const { return _calculatedValue == collectedValue; }
};

/// A rotation of `degrees` about z as the record keeps it, and back.
glm::quat RotationAboutZ(float degrees);
float DegreesAboutZ(const glm::quat& rotation);

} // namespace delvari
