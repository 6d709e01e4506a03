/*
 * Keeps the pickaxe within a band around the camera: by default a step is taken only beyond 0.65
 * ahead or 0.58 behind, and none backwards once the camera's x is 0 or less.
 */
#include "classic/CameraMoving.h"

namespace delvari::classic {

void CameraMoving::FixedUpdate() {
    pf::Object& camera = object();
    const double d = static_cast<double>(pickaxe->position().x) - static_cast<double>(camera.position().x);
    movingCameraRight = false;
    if (d > forwardsMultiplier) {
        camera.localPosition.x += stepLength;
        movingCameraRight = true;
    } else if (d < backwardsMultiplier && camera.position().x > 0) {
        camera.localPosition.x -= stepLength;
    }
}

} // namespace delvari::classic
