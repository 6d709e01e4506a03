#pragma once
#include "platform/core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace pf {
class Camera;
class Canvas;
} // namespace pf

namespace delvari {

/// The in-game pop-up. Its object's children are the pop-ups, one named after each type, and the text
/// pop-up with its background; only the latest pop-up is visible.
class NotificationManager : public pf::Component {
public:
    PF_NEEDS(canvas, textNotificationChild, textNotificationBackgroundChild, keepClearOf)
    pf::Ref<pf::Canvas> canvas;
    pf::Ref<pf::Object> textNotificationChild;
    pf::Ref<pf::Object> textNotificationBackgroundChild;
    /// Room kept about the text for its background, which the text pop-up keeps on the canvas too.
    pf::Vec2 textMargin{0};
    /// Canvas units along the bottom edge, where the menu bars lie, that the text pop-up stays above.
    float textFloor = 0;
    /// The pickaxes, whichever one the running stage shows: the text pop-up stands clear of it.
    std::vector<pf::Ref<pf::Object>> keepClearOf;
    /// Canvas units from a pickaxe's centre that the text pop-up's background keeps clear.
    float pickaxeRoom = 0;

    /// Shows one pop-up of a type ("Error", "Text", "Minus5", "Minus10", "Minus15", "Minus20Health") at a
    /// world position, or at the last tap, and hides it after `duration` seconds. Only "Text" shows a text.
    void ShowNotification(const std::string& messageType,
                          std::optional<std::string> messageText = std::nullopt,
                          std::optional<pf::Vec3> worldPosition = std::nullopt, float duration = 1.5f);
    /// Hides every pop-up at once and cancels the pending hide.
    void KillActiveNotification();

    void Update() override;

private:
    pf::Vec2 ScreenToCanvasLocal(pf::Vec2 screenPos) const;
    pf::Vec2 WorldToCanvasLocal(pf::Vec3 worldPos) const;
    /// No camera: the canvas is drawn as an overlay of the screen.
    const pf::Camera* GetCanvasCamera() const { return nullptr; }
    void HideAll();
    pf::Vec2 ClampIntoCanvas(pf::Vec2 position) const;
    pf::Vec2 ClearOfThePickaxe(pf::Vec2 position) const;
    pf::Routine Hide(pf::Ref<pf::Object> popup, float duration);

    pf::Vec2 lastTapPosition{0};
    pf::RoutineHandle hideHandle;
};

} // namespace delvari
