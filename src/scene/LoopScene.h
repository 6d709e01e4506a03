#pragma once
#include "platform/core/World.h"

namespace pf {
class Camera;
}

namespace delvari {

class SaveFileHandler;

/// What each of the two loops is built on: its stage, the stage's canvas and camera, and the save hub.
struct LoopScene {
    pf::World* world = nullptr;
    pf::Object* root = nullptr;      ///< The stage's root.
    pf::Object* canvas = nullptr;    ///< Its interface canvas.
    pf::Object* cameraRig = nullptr; ///< The camera's parent.
    pf::Camera* camera = nullptr;
    SaveFileHandler* hub = nullptr;
};

} // namespace delvari
