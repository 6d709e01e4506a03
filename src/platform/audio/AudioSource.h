#pragma once
#include "platform/audio/Sound.h"
#include "platform/core/Component.h"

#include <string>

namespace pf {

class Audio;

/// Plays clips for its object. A looping source on the music group is the music track (one at a time,
/// faded between); anything else plays on a mixing channel. What a source plays stands still with its
/// stage and stops when the source is disabled or destroyed.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    float pitch = 1; ///< Channel sounds only: the music track keeps its own pitch.
    bool loop = false;
    bool playOnAwake = false; ///< Plays `clip` each time the source is enabled, the first time on waking.
    AudioGroup group = AudioGroup::Sounds;
    /// A looping music source is streamed as the one music track; without this it loops on a mixing
    /// channel like a sound, read whole ahead of time, and may sound beside the track.
    bool asTrack = true;

    /// Plays `clip` from the start, in place of what the last Play started; as the track, plays it on
    /// if it is already the track.
    void Play();
    /// Stops all the source plays, one-shots too.
    void Stop();
    /// Another clip over whatever plays, at this source's volume times `volumeScale`.
    void PlayOneShot(const std::string& clip, float volumeScale = 1);
    /// What the last Play started still sounds (or is paused).
    bool isPlaying() const;
    /// Changes the volume of what plays, at once.
    void SetVolume(float newVolume);
    /// Holds what the last Play started where it is, or lets it go on.
    void SetPaused(bool paused);
    bool isPaused() const { return paused_; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    bool IsTrack() const { return group == AudioGroup::Music && loop && asTrack; }
    Audio* audio() const;
    VoiceId voice_ = 0;
    bool paused_ = false;
};

} // namespace pf
