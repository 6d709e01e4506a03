#pragma once
#include "platform/core/Component.h"

namespace delvari {

/// Four walls just outside the camera's view, built once at start and carried with the camera, which keep
/// the pickaxe and loose rock on screen.
class ScreenColliders : public pf::Component {
public:
    float colThickness = 4;
    /// How far below the view's top edge the top wall stands, in world units: a display along the top keeps
    /// the pickaxe out from under it.
    float topInset = 0;
    float zPosition = 0;
    pf::Vec2 screenSize{0}; ///< Half the view's world width and height, taken at start.

    void Start() override;

private:
    void AddWall(const char* key, pf::Vec2 centre, pf::Vec2 size);
};

} // namespace delvari
