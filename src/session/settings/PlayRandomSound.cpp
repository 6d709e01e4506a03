#include "session/settings/PlayRandomSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ClassState.h"
#include "platform/core/Random.h"
#include "session/settings/SoundMusicHandler.h"

namespace delvari {
namespace {

/// The sounds' own draws, so that which clip plays leaves the game's draws as they were.
pf::Random draws;
const bool classState = pf::ClassState::Register([] { draws.Seed(1); });

} // namespace

void PlayRandomSound::Start() {
    auto* source = object().Get<pf::AudioSource>();
    if (!source || audioClips.empty()) return;
    source->clip =
        audioClips[static_cast<std::size_t>(random().Range(0, static_cast<int>(audioClips.size())))];
    source->SetEnabled(true);
    if (source->playOnAwake && !source->isPlaying()) source->Play();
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
    LightHaptic(world());
}

} // namespace delvari
