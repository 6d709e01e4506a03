#pragma once
#include "platform/core/Component.h"
#include "platform/render/Draw.h"

namespace pf {

class Renderer;

/// A component that its stage's camera draws: registered with the renderer while it is enabled.
/// Those that override OnEnable or OnDisable call these first.
class DrawnComponent : public Component, public Drawable {
public:
    int sortLayer = 0;
    int sortOrder = 0;

    int SortLayer() const override { return sortLayer; }
    int SortOrder() const override { return sortOrder; }
    const Stage* DrawStage() const override { return &stage(); }
    bool Visible() const override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The renderer it is registered with; null when the world has none.
    Renderer* renderer() const { return renderer_; }

private:
    Renderer* renderer_ = nullptr;
};

} // namespace pf
