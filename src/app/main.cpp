// Delvari: opens the window and runs the boot scene.
#include "platform/app/Application.h"
#include "scene/Game.h"

#include <cstdio>

int main() {
    pf::Application::Options options;
    options.window = true;
    options.registerScenes = delvari::RegisterScenes;
    options.firstScene = delvari::BootSceneName;
    std::string error;
    auto app = pf::Application::Create(std::move(options), error);
    // Create returns null on failure and puts the reason in error. Otherwise the exit code is
    // whatever Run returns.
    if (!app) {
        std::fprintf(stderr, "Delvari cannot start: %s\n", error.c_str());
        return 1;
    }
    return app->Run();
}
