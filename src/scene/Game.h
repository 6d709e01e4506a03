#pragma once
#include "platform/core/World.h"

namespace delvari {

inline constexpr const char* BootSceneName = "Boot";
inline constexpr const char* MainSceneName = "MainScene";

/// Registers the boot scene, the main scene and every template with a new world.
void RegisterScenes(pf::World& world);

void BuildBootScene(pf::World& world);
void BuildMainScene(pf::World& world);

} // namespace delvari
