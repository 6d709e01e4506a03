/*
 * Keeps a list of the enabled cameras and converts points between world, viewport and window.
 * Screen conversions go through viewport coordinates, which rest on ViewSize. They use the
 * object's position, while DrawnView uses its drawn placement, so the two can differ within a
 * frame.
 */
#include "platform/render/Camera.h"

#include "platform/core/World.h"

#include <algorithm>
#include <vector>

namespace pf {

namespace {

/// Every enabled camera, in the order they were enabled.
std::vector<Camera*>& Enabled() {
    // One list serves every world in the process, so searches tell cameras apart by the address of
    // their stage.
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

Vec2 Camera::ViewSize() const {
    const Screen& screen = world().screen;
    // A view without height counts as square, which avoids a division by zero. At 1600x800 and an
    // orthographicSize of 5, the view is 20x10 units.
    const float aspect =
        screen.viewHeight > 0 ? static_cast<float>(screen.viewWidth) / screen.viewHeight : 1.0f;
    return {2 * orthographicSize * aspect, 2 * orthographicSize};
}

Camera::View Camera::DrawnView() const {
    const Vec3 at = object().DrawAffine().t;
    const Vec2 half = ViewSize() / 2.0f;
    return {Vec2(at.x, at.y) - half, Vec2(at.x, at.y) + half};
}

Vec2 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 at = object().position();
    return (Vec2(world.x - at.x, world.y - at.y)) / ViewSize() + Vec2(0.5f);
}

Vec3 Camera::ViewportToWorld(Vec2 viewport) const {
    const Vec3 at = object().position();
    const Vec2 offset = (viewport - Vec2(0.5f)) * ViewSize();
    return {at.x + offset.x, at.y + offset.y, 0};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const Screen& screen = this->world().screen;
    const Vec2 viewport = WorldToViewport(world);
    // Viewport y grows upwards and window y downwards: in a view 600 pixels high, 0.25 lands 450
    // pixels below its top.
    return {screen.viewX + viewport.x * screen.viewWidth,
            screen.viewY + (1 - viewport.y) * screen.viewHeight};
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    const Screen& screen = world().screen;
    const Vec2 viewport((point.x - screen.viewX) / std::max(1, screen.viewWidth),
                        1 - (point.y - screen.viewY) / std::max(1, screen.viewHeight));
    return ViewportToWorld(viewport);
}

Camera* Camera::Of(const Stage& stage) {
    for (Camera* camera : Enabled())
        if (&camera->stage() == &stage) return camera;
    return nullptr;
}

Camera* Camera::Main(const World& world) {
    // The order of stages decides first, and the order of enabling only within a stage.
    for (auto& stage : world.stages())
        if (!stage->suspended())
            if (Camera* camera = Of(*stage)) return camera;
    return nullptr;
}

} // namespace pf
