#pragma once
#include "platform/core/World.h"

namespace pf {
class Label;
}

namespace delvari {

class LoadingPercentage;
class NotificationManager;
class SaveFileHandler;
struct LoadingScreenParts;

/// The loading screen on the top canvas, for the save hub to take with its parts; `percentage` shows the
/// bar's value and reads the hub.
LoadingScreenParts BuildLoadingScreen(pf::Object& canvas, SaveFileHandler& hub,
                                      LoadingPercentage& percentage);
/// The pop-ups: one child a type, and the text pop-up over its background.
NotificationManager& BuildNotifications(pf::Object& canvas);

/// The card that slides in from the right edge when a gem is found: its name, rarity, size and worth.
struct GemSummary {
    pf::Object* root = nullptr;
    pf::Label *title = nullptr, *rarity = nullptr, *size = nullptr, *value = nullptr;
};
/// Hidden until a gem is found; `top` is how far below the canvas's top it stands.
GemSummary BuildGemSummary(pf::Object& canvas, float top);

} // namespace delvari
