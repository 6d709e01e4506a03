/*
 * Turns a component's settings into calls on the world's Audio, keeping the id of what the last
 * Play started.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"

namespace pf {

// Starting a sound needs an active, enabled source. Volume, pause and stop ask the world directly
// instead, so OnDisable can still stop what plays.
Audio* AudioSource::audio() const { return isActiveAndEnabled() ? Audio::Of(world()) : nullptr; }

void AudioSource::Play() {
    Audio* audio = this->audio();
    if (!audio) return;
    if (!IsTrack()) audio->Stop(voice_); // a track already playing plays on
    voice_ = IsTrack() ? audio->PlayMusic(clip, volume, this)
                       : audio->Play(Sound{clip, volume, pitch, loop, group}, this);
    paused_ = false;
}

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    if (Audio* audio = Audio::Of(world())) audio->SetVoiceVolume(voice_, volume);
}

void AudioSource::SetPaused(bool paused) {
    paused_ = paused;
    if (Audio* audio = Audio::Of(world())) audio->SetVoicePaused(voice_, paused);
}

void AudioSource::Stop() {
    // Stops by owner, not by voice_: one-shots are played with this source as owner, but their ids
    // are not kept.
    if (Audio* audio = Audio::Of(world())) audio->StopAllOf(*this);
    voice_ = 0;
    paused_ = false;
}

void AudioSource::PlayOneShot(const std::string& oneShot, float volumeScale) {
    if (Audio* audio = this->audio())
        audio->Play(Sound{oneShot, volume * volumeScale, pitch, false, group}, this);
}

bool AudioSource::isPlaying() const {
    const Audio* audio = Audio::Of(world());
    return audio && audio->Playing(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

} // namespace pf
