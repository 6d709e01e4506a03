/*
 * Carries the screen point into the button's own rectangle and tests it there; an object without a
 * rectangle is never hit.
 */
#include "session/hud/ButtonPressBehavior.h"

#include "platform/ui/RectTransform.h"

namespace delvari {

bool ButtonPressBehavior::IsPointerInside(pf::Vec2 pointerPosition) const {
    if (!object().activeSelf()) return false;
    const auto* rect = object().Get<pf::RectTransform>();
    pf::Vec2 local;
    if (!rect || !rect->ScreenToLocal(pointerPosition, local)) return false;
    return rect->rect().Contains(local);
}

} // namespace delvari
