/*
 * Ties each scene name to the function that builds it.
 */
#include "scene/Game.h"

namespace delvari {

void RegisterScenes(pf::World& world) {
    world.RegisterScene(BootSceneName, BuildBootScene);
    world.RegisterScene(MainSceneName, BuildMainScene);
}

} // namespace delvari
