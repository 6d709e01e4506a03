/*
 * Keeps a component registered with its world's renderer while enabled, and hides it when inactive
 * or its stage is suspended.
 */
#include "platform/render/Drawn.h"

#include "platform/render/Renderer.h"

namespace pf {

bool DrawnComponent::Visible() const { return isActiveAndEnabled() && !stage().suspended(); }

void DrawnComponent::OnEnable() {
    renderer_ = Renderer::Of(world());
    if (renderer_) renderer_->Register(*this);
}

void DrawnComponent::OnDisable() {
    if (renderer_) renderer_->Unregister(*this);
    renderer_ = nullptr;
}

} // namespace pf
