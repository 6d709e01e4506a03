#pragma once
#include "platform/core/World.h"

namespace delvari {

class LoadingPercentage;
class NotificationManager;
class SaveFileHandler;

/// The loading screen on the top canvas, wired to the save hub and the percentage.
pf::Object& BuildLoadingScreen(pf::Object& canvas, SaveFileHandler& hub, LoadingPercentage& percentage);
/// The pop-ups: one child a type, and the text pop-up over its background.
NotificationManager& BuildNotifications(pf::Object& canvas);

} // namespace delvari
