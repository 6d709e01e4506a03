#include "session/settings/PlayRandomSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "session/settings/SettingsHandler.h"
#include "session/settings/SoundMusicHandler.h"

namespace delvari {
namespace {

/// The sounds' own draws, so that which clip plays leaves the game's draws as they were.
pf::Random draws;
const bool classState = pf::ClassState::Register([] { draws.Seed(1); });

} // namespace

void PlayRandomSound::Start() {
    auto* source = object().Get<pf::AudioSource>();
    if (!source || audioClips.empty()) {
        log().Error("{} has no audio source or no clips to play", object().name);
        return;
    }
    source->clip =
        audioClips[static_cast<std::size_t>(random().Range(0, static_cast<int>(audioClips.size())))];
    // Enabling the source is what sounds it, whether or not it would also have played on waking.
    source->SetEnabled(true);
    if (!source->isPlaying()) source->Play();
}

void PlayRandomSound::Update() {
    if (hasVibrated) return;
    if (auto* source = object().Get<pf::AudioSource>(); source && source->isPlaying()) {
        hasVibrated = true;
        StartRoutine(Tap());
    }
}

pf::Routine PlayRandomSound::Tap() {
    co_await pf::Seconds(hapticDelay);
    if (!settings) {
        log().Error("A mining hit has no settings to tell whether it vibrates");
        co_return;
    }
    if (settings->setting_vibrations_Mining) LightHaptic(world());
}

} // namespace delvari
