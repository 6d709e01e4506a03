#pragma once
#include "platform/core/World.h"

#include <functional>

namespace delvari {

class SoundMusicHandler;
namespace classic {
class AdHandler;
} // namespace classic

/// The services that stand outside both loops, on a stage of their own: the volumes, the buttons' click,
/// the video service with its consent form and its intermission (over either loop), and the analytics
/// consent.
SoundMusicHandler& BuildServices(pf::World& world);

/// The first-time consent screen on a loop's canvas, hidden until shown. Its accept button runs
/// `accepted` (by default the video start-up and the analytics consent of `AdHandler::Instance`), then
/// either button closes it; declining changes nothing and the game plays on in full.
pf::Object& BuildConsentScreen(pf::Object& canvas, std::function<void()> accepted = nullptr);

/// The revive offer of a failed run, on its game-over card above the button that plays again, hidden until
/// the video service has a video.
pf::Object& BuildReviveButton(pf::Object& parent, classic::AdHandler& ads);

} // namespace delvari
