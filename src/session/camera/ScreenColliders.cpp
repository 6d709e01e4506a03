#include "session/camera/ScreenColliders.h"

#include "platform/core/World.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

#include <string>

namespace delvari {
namespace {

constexpr const char* wallsTag = "ScreenColliders";
constexpr const char* sidesLayer = "RightLeftScreenColliders";
constexpr const char* edgesLayer = "ScreenCollidersLayer";
constexpr const char* floorName = "BottomCollider";
constexpr int floorLayer = 1;
// The side walls reach far above and below the view, so nothing slips round their ends.
constexpr float sideReach = 10;

int LayerOf(const pf::World& world, const std::string& name) {
    const auto* physics = pf::Physics::Of(world);
    if (name == floorName) return floorLayer;
    const bool side = name.starts_with("Left") || name.starts_with("Right");
    const int layer = physics ? physics->LayerFromName(side ? sidesLayer : edgesLayer) : -1;
    return layer < 0 ? 0 : layer;
}

} // namespace

void ScreenColliders::Start() {
    const auto* camera = pf::Camera::Of(stage());
    if (!camera) return;
    screenSize = camera->ViewSize() / 2.0f;
    const pf::Vec2 at(camera->object().position());
    const pf::Vec2 side(colThickness, screenSize.y * sideReach), edge(screenSize.x * 2, colThickness);
    AddWall("Top", {at.x, at.y + screenSize.y - topInset + edge.y / 2}, edge);
    AddWall("Bottom", {at.x, at.y - screenSize.y - edge.y / 2}, edge);
    AddWall("Right", {at.x + screenSize.x + side.x / 2, at.y}, side);
    AddWall("Left", {at.x - screenSize.x - side.x / 2, at.y}, side);
}

void ScreenColliders::AddWall(const char* key, pf::Vec2 centre, pf::Vec2 size) {
    auto& wall = world().Create(std::string(key) + "Collider", &object());
    wall.SetTag(wallsTag);
    wall.layer = LayerOf(world(), wall.name);
    wall.SetPosition({centre.x, centre.y, zPosition});
    wall.Add<pf::BoxCollider>(size);
}

} // namespace delvari
