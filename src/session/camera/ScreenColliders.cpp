#include "session/camera/ScreenColliders.h"

#include "platform/core/World.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <optional>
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
/// From the pickaxe's centre to past the tip of its swinging head: a wall that closes in stops there.
constexpr float pickaxeReach = 0.45f;
/// A pickaxe pressed against a wall keeps its core's radius from it; one nearer than this is behind it.
constexpr float behindWall = 0.1f;
/// The pickaxe's core, which the walls stop; its head swings past it by `pickaxeReach` less this, so the left
/// wall, which nothing else keeps clear, stands that far inside the view's edge.
constexpr float coreRadius = 0.26f;

int LayerOf(const pf::World& world, const std::string& name) {
    const auto* physics = pf::Physics::Of(world);
    if (name == floorName) return floorLayer;
    const bool side = name.starts_with("Left") || name.starts_with("Right");
    const int layer = physics ? physics->LayerFromName(side ? sidesLayer : edgesLayer) : -1;
    return layer < 0 ? 0 : layer;
}

/// A shown interface piece's rectangle, as pixels from the screen's top left.
std::optional<pf::Rect> OnScreen(const pf::Ref<pf::Object>& piece) {
    if (!piece || !piece->activeInHierarchy()) return std::nullopt;
    const auto* canvas = pf::Canvas::Above(*piece);
    if (!canvas || !canvas->Shown()) return std::nullopt;
    return canvas->CanvasToScreenRect(pf::RectFrame::Of(*piece).CanvasBounds());
}

} // namespace

void ScreenColliders::Start() {
    screenSize = camera->ViewSize() / 2.0f;
    const pf::Vec2 at(camera->object().position());
    const pf::Vec2 side(colThickness, screenSize.y * sideReach), edge(screenSize.x * 2, colThickness);
    clearTop_ = screenSize.y - topInset;
    clearBottom_ = -screenSize.y;
    top_ = &AddWall("Top", {at.x, at.y + clearTop_ + edge.y / 2}, edge);
    bottom_ = &AddWall("Bottom", {at.x, at.y + clearBottom_ - edge.y / 2}, edge);
    AddWall("Right", {at.x + screenSize.x - aheadRoom + side.x / 2, at.y}, side);
    AddWall("Left", {at.x - screenSize.x + (pickaxeReach - coreRadius) - side.x / 2, at.y}, side);
    for (const auto* covers : {&coversAbove, &coversBelow})
        for (const auto& piece : *covers)
            if (!piece)
                log().Error("ScreenColliders: a piece that bounds the clear part of the view is missing");
    Fit();
}

void ScreenColliders::Update() { Fit(); }

pf::Object& ScreenColliders::AddWall(const char* key, pf::Vec2 centre, pf::Vec2 size) {
    auto& wall = world().Create(std::string(key) + "Collider", &object());
    wall.SetTag(wallsTag);
    wall.layer = LayerOf(world(), wall.name);
    wall.SetPosition({centre.x, centre.y, zPosition});
    wall.Add<pf::BoxCollider>(size);
    return wall;
}

void ScreenColliders::Fit() {
    const float centre = camera->object().position().y;
    auto height = [&](float screenY) { return camera->ScreenToWorld({0, screenY}).y - centre; };
    float top = screenSize.y - topInset, bottom = -screenSize.y;
    for (const auto& piece : coversAbove)
        if (auto rect = OnScreen(piece)) top = std::min(top, height(rect->y + rect->h));
    for (const auto& piece : coversBelow)
        if (auto rect = OnScreen(piece)) bottom = std::max(bottom, height(rect->y) + belowClearance);
    // Closing in, a wall stops short of the pickaxe; one that the pickaxe was put behind (by a load or a
    // rescue) opens to let it back.
    const float y = pickaxe->position().y - centre;
    const bool overTop = y > clearTop_ - behindWall, underBottom = y < clearBottom_ + behindWall;
    top = std::max(top, overTop ? y + pickaxeReach : std::min(clearTop_, y + pickaxeReach));
    bottom = std::min(bottom, underBottom ? y - pickaxeReach : std::max(clearBottom_, y - pickaxeReach));
    clearTop_ = top, clearBottom_ = bottom;
    const float half = colThickness / 2;
    top_->SetPosition({top_->position().x, centre + top + half, zPosition});
    bottom_->SetPosition({bottom_->position().x, centre + bottom - half, zPosition});
}

} // namespace delvari
