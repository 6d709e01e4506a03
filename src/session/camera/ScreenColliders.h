#pragma once
#include "platform/core/Component.h"

#include <vector>

namespace pf {
class Camera;
}

namespace delvari {

/// Four walls around the camera's view, built once at start and carried with the camera, which keep the
/// pickaxe and loose rock on screen. The top and bottom walls stand at the edges of the clear part of the
/// view, under the display along the top and over the thumbs' controls, and follow those as they show and
/// go; a wall closes in no faster than the pickaxe leaves the room.
class ScreenColliders : public pf::Component {
public:
    PF_NEEDS(camera, pickaxe)
    pf::Ref<pf::Camera> camera; ///< The one the walls stand around: this object's parent.
    float colThickness = 4;
    /// How far below the view's top edge the top wall stands at least, in world units.
    float topInset = 0;
    /// How far inside the view's right edge the right wall stands, in world units: the rock just ahead of a
    /// pickaxe that outruns its camera stays in sight.
    float aheadRoom = 0;
    float zPosition = 0;
    pf::Vec2 screenSize{0}; ///< Half the view's world width and height, taken at start.
    /// Interface pieces along the top and along the bottom of the screen: the clear part lies under the
    /// first and over the second, as far as they are shown.
    std::vector<pf::Ref<pf::Object>> coversAbove, coversBelow;
    /// How far over the pieces along the bottom the bottom wall stands, in world units: room for the
    /// pickaxe's head and handle, which swing past the body that the wall stops.
    float belowClearance = 0;
    pf::Ref<pf::Object> pickaxe; ///< The walls never close in on it.

    void Start() override;
    void Update() override;

    /// The clear part's top and bottom edges, in world units from the camera's centre.
    float clearTop() const { return clearTop_; }
    float clearBottom() const { return clearBottom_; }

private:
    pf::Object& AddWall(const char* key, pf::Vec2 centre, pf::Vec2 size);
    void Fit();

    pf::Ref<pf::Object> top_, bottom_;
    float clearTop_ = 0, clearBottom_ = 0;
};

} // namespace delvari
