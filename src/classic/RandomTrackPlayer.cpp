#include "classic/RandomTrackPlayer.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace delvari::classic {

void RandomTrackPlayer::Awake() { _audioSource = object().Get<pf::AudioSource>(); }

void RandomTrackPlayer::AssignRandomTrack() {
    if (tracks.empty()) {
        log().Warning("RandomTrackPlayer: No tracks assigned.");
        return;
    }
    if (!_audioSource) return;
    _audioSource->clip = tracks[static_cast<std::size_t>(random().Range(0, static_cast<int>(tracks.size())))];
    _audioSource->group = pf::AudioGroup::Music;
    _audioSource->loop = true;
    _audioSource->volume = trackVolume;
    auto* audio = pf::Audio::Of(world());
    if (audio && audio->volume(pf::AudioGroup::Music) == 0) return;
    _audioSource->Play();
}

void RandomTrackPlayer::Pause() {
    if (_audioSource) _audioSource->SetPaused(true);
}

void RandomTrackPlayer::Resume() {
    if (_audioSource) _audioSource->SetPaused(false);
}

} // namespace delvari::classic
