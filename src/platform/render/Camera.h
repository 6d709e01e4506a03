#pragma once
#include "platform/core/Component.h"

namespace pf {

/// An orthographic camera looking down -z. Its stage's drawables are drawn through it into the view.
/// Screen points are pixels from the window's top left; viewport points run 0..1 from the view's lower left.
class Camera : public Component {
public:
    float orthographicSize = 5; ///< Half the view's height in world units.
    Color background = Color::Hex(0x1b1426);

    Vec2 ViewSize() const; ///< Width and height of the view in world units.
    /// The world rectangle drawn this frame: the view around the camera's drawn placement.
    struct View {
        Vec2 min, max;
    };
    View DrawnView() const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec2 viewport) const;

    /// The first enabled camera in `stage`, or null.
    static Camera* Of(const Stage& stage);
    /// The camera of the first running stage that has one, or null.
    static Camera* Main(const World& world);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace pf
