/*
 * Builds the pop-ups under one full-canvas root: five pictures, and a text with a bubble behind
 * it. All of them start hidden. NotificationManager and DynamicTextBackground sit on that same
 * root and are given the text and its bubble, the first to show them and the second to size the
 * bubble to the text.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/Theme.h"
#include "scene/panels/Panels.h"
#include "scene/session/SessionScene.h"
#include "session/hud/DynamicTextBackground.h"
#include "session/hud/NotificationManager.h"

namespace delvari {

using namespace theme;

NotificationManager& BuildNotifications(pf::Object& canvas) {
    auto& root = Node(canvas, "Notifications", Fill());
    struct Popup {
        const char* type;
        const char* sprite;
        float size;
    };
    // The type becomes the child's name, so renaming one here changes what a lookup by name finds.
    for (const Popup& p : {Popup{"Error", "ui/popup_error", 84}, Popup{"Minus5", "ui/popup_minus5", 72},
                           Popup{"Minus10", "ui/popup_minus10", 72}, Popup{"Minus15", "ui/popup_minus15", 72},
                           Popup{"Minus20Health", "ui/popup_minus20health", 84}}) {
        auto& image = Picture(root, p.type, p.sprite, At({0.5f, 0.5f}, {0, 0}, {p.size, p.size}));
        image.raycastTarget = false;
        image.object().SetActive(false);
    }
    // Made before the text, so that the bubble lies behind the words.
    auto& background =
        Frame(root, "TextNotificationBackground", "ui/bubble", At({0.5f, 0.5f}, {0, 0}, {100, 40}));
    background.raycastTarget = false;
    background.object().SetActive(false);
    auto& text = Text(root, "TextNotification", "", At({0.5f, 0.5f}, {0, 0}, {280, 40}), 20, cream);
    text.object().SetActive(false);

    auto& manager = root.Add<NotificationManager>();
    manager.canvas = pf::Canvas::Above(canvas);
    manager.textNotificationChild = &text.object();
    manager.textNotificationBackgroundChild = &background.object();
    auto& sizer = root.Add<DynamicTextBackground>();
    sizer.myText = &text;
    sizer.backgroundImage = &background;
    sizer.padding = {36, 24};
    // Half the padding is what the bubble adds on each side: 36 / 2 + 6 = 24 across and 24 / 2 + 6
    // = 18 up and down. The padding must be set before this line.
    manager.textMargin = sizer.padding / 2.0f + pf::Vec2(6); // and a little off the edges
    // Above the menu bars and the thumbs' controls, which a pop-up at a tap on one of the bar's buttons
    // would cover while they still took presses beneath it.
    manager.textFloor = thumbControlsTop + 8;
    manager.pickaxeRoom = 44;
    return manager;
}

} // namespace delvari
