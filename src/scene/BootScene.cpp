/*
 * Sets up a camera on the night background and an object whose MainSceneLoader is given no
 * settings here.
 */
#include "platform/render/Camera.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "session/MainSceneLoader.h"

namespace delvari {

void BuildBootScene(pf::World& world) {
    auto& camera = world.Create("Main Camera");
    camera.Add<pf::Camera>().background = theme::night;
    world.Create("MainSceneLoader").Add<MainSceneLoader>();
}

} // namespace delvari
