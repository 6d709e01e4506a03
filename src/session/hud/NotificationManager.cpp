/*
 * Places one pop-up on the canvas and starts a routine that hides it again. Update remembers the
 * last tap in canvas units, which serves when the caller gives no world position. Text pop-ups are
 * also sized to their text, kept inside the canvas and moved off the pickaxe. The single hide
 * handle ties it together: a new pop-up or a kill must stop the pending hide first.
 */
#include "session/hud/NotificationManager.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace delvari {
namespace {
constexpr float textWrapWidth = 280;
}

void NotificationManager::Update() {
    auto* input = pf::Input::Of(world());
    // The point outlasts the touch, so a pop-up raised after the finger has lifted still appears
    // where it was.
    if (input->PointerHeld() && !input->touches().empty())
        lastTapPosition = ScreenToCanvasLocal(input->PointerPosition());
}

pf::Vec2 NotificationManager::ScreenToCanvasLocal(pf::Vec2 screenPos) const {
    // Canvas-local points are measured from the canvas's centre, its pivot.
    return canvas->ScreenToCanvasLocal(screenPos) - canvas->CanvasSize() * 0.5f;
}

// The main camera is the running stage's, and goes with it: there is none while no stage runs.
pf::Vec2 NotificationManager::WorldToCanvasLocal(pf::Vec3 worldPos) const {
    const auto* camera = pf::Camera::Main(world());
    return camera ? ScreenToCanvasLocal(camera->WorldToScreen(worldPos)) : pf::Vec2(0, 0);
}

// The background is hidden by its own reference, so it need not be among the children.
void NotificationManager::HideAll() {
    for (auto* child : object().children())
        child->SetActive(false);
    textNotificationBackgroundChild->SetActive(false);
}

// Keeps the text with its margins inside the canvas. On a canvas 1000 wide, a label of 200 with a
// margin of 10 takes 220, so its centre stays within -390 and 390; the floor raises the lower
// limit of y alone.
pf::Vec2 NotificationManager::ClampIntoCanvas(pf::Vec2 position) const {
    auto* label = textNotificationChild->Get<pf::RectTransform>();
    const pf::Vec2 own = (label ? label->Size() : pf::Vec2(0)) + 2.0f * textMargin;
    const pf::Vec2 whole = canvas->CanvasSize();
    const pf::Vec2 floor{0, textFloor};
    // Below the lower bound gives the lower bound first, so a text wider than the canvas sits at its left.
    for (int axis = 0; axis < 2; ++axis) {
        const float low = own[axis] / 2 - whole[axis] / 2 + floor[axis],
                    high = whole[axis] / 2 - own[axis] / 2;
        if (position[axis] < low)
            position[axis] = low;
        else if (position[axis] > high)
            position[axis] = high;
    }
    return position;
}

// Moves the text up or down, never sideways, when its box comes too near a pickaxe. With the
// pickaxe at y 100 and a half height of 80, the text goes to 180, or to 20 where 180 does not fit.
pf::Vec2 NotificationManager::ClearOfThePickaxe(pf::Vec2 position) const {
    const auto* camera = pf::Camera::Main(world());
    auto* label = textNotificationChild->Get<pf::RectTransform>();
    if (!camera || !label) return position;
    const pf::Vec2 half = label->Size() / 2.0f + textMargin + pf::Vec2(pickaxeRoom);
    for (const auto& pickaxe : keepClearOf) {
        if (!pickaxe) throw std::logic_error("NotificationManager: a pickaxe to keep clear of is gone");
        // Only a pickaxe on the camera's own stage can be in the picture; the others have no
        // meaningful place on the canvas.
        if (&pickaxe->stage() != &camera->object().stage()) continue;
        const pf::Vec2 at = WorldToCanvasLocal(pickaxe->position());
        // The boxes overlap only when they do so on both axes, so being clear on one is enough.
        if (std::abs(position.x - at.x) >= half.x || std::abs(position.y - at.y) >= half.y) continue;
        // Over it where the canvas has room, else under it.
        const pf::Vec2 over{position.x, at.y + half.y};
        // A point that clamping leaves unchanged fits the canvas.
        position = ClampIntoCanvas(over) == over ? over : pf::Vec2(position.x, at.y - half.y);
    }
    return ClampIntoCanvas(position);
}

void NotificationManager::ShowNotification(const std::string& messageType,
                                           std::optional<std::string> messageText,
                                           std::optional<pf::Vec3> worldPosition, float duration) {
    pf::Vec2 position = worldPosition ? WorldToCanvasLocal(*worldPosition) : lastTapPosition;
    HideAll();
    pf::Object* popup = messageType == "Text" ? textNotificationChild.get() : object().Find(messageType);
    // Everything was hidden just above, so an unknown type also takes the earlier pop-up off the
    // screen.
    if (!popup) {
        log().Error("NotificationManager: there is no pop-up of type {}", messageType);
        return;
    }
    if (messageType == "Text" && messageText) {
        auto* label = popup->Get<pf::Label>();
        auto* rect = popup->Get<pf::RectTransform>();
        if (label && rect) {
            // The label wraps within a comfortable width, then shrinks to its text; the background follows.
            label->SetText(*messageText);
            rect->SetSize({textWrapWidth, textWrapWidth});
            rect->SetSize(label->PreferredSize());
        }
        // Must follow the resizing: both calls read the label's size to find its limits.
        position = ClearOfThePickaxe(ClampIntoCanvas(position));
        if (auto* rect = textNotificationBackgroundChild->Get<pf::RectTransform>())
            rect->anchoredPosition = position;
        textNotificationBackgroundChild->SetActive(true);
    }
    if (auto* rect = popup->Get<pf::RectTransform>()) rect->anchoredPosition = position;
    // Without this, a second text shown 1 s after the first would vanish 0.5 s later, when the
    // first one's 1.5 s ran out.
    StopRoutine(hideHandle);
    popup->SetActive(true);
    hideHandle = StartRoutine(Hide(popup, duration));
}

pf::Routine NotificationManager::Hide(pf::Ref<pf::Object> popup, float duration) {
    co_await pf::Seconds(duration);
    popup->SetActive(false);
    textNotificationBackgroundChild->SetActive(false);
    hideHandle = {};
}

void NotificationManager::KillActiveNotification() {
    StopRoutine(hideHandle);
    HideAll();
}

} // namespace delvari
