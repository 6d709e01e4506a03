/*
 * Turns an angle in degrees about z into a quaternion and back, for saving and restoring pickups.
 */
#include "session/pickups/ActiveGemData.h"

#include <glm/gtc/constants.hpp>

namespace delvari {

glm::quat RotationAboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

float DegreesAboutZ(const glm::quat& rotation) {
    return glm::degrees(2 * std::atan2(rotation.z, rotation.w));
}

} // namespace delvari
