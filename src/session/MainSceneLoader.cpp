/*
 * Waits out bootDelay, then loads MainScene and polls until it is done.
 */
#include "session/MainSceneLoader.h"

#include "platform/core/World.h"

namespace delvari {

void MainSceneLoader::Start() { StartRoutine(LoadMainScene()); }

pf::Routine MainSceneLoader::LoadMainScene() {
    co_await pf::Seconds(bootDelay);
    auto load = world().LoadSceneAsync("MainScene");
    // The routine's frame keeps `load`, so the raw pointer stays valid while polled.
    co_await pf::WaitUntil([op = load.get()] { return op->done; });
}

} // namespace delvari
