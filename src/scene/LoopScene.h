#pragma once
#include "platform/core/World.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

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

/// The scene's one `T`, built by an earlier part, for a part that wires itself to it; a part wired before
/// it stops the build.
template <class T> T& TheOne(const pf::World& world) {
    if (T* found = world.FindComponent<T>()) return *found;
    throw std::logic_error(std::string("the scene is wired before its ") + typeid(T).name());
}

} // namespace delvari
