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

    /// Plays `clip` from the start, in place of what the last Play started; as the track, plays it on
    /// if it is already the track.
    void Play();
    /// Stops all the source plays, one-shots too.
    void Stop();
    /// Another clip over whatever plays, at this source's volume times `volumeScale`.
    void PlayOneShot(const std::string& clip, float volumeScale = 1);
    /// What the last Play started still sounds.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    bool IsTrack() const { return group == AudioGroup::Music && loop; }
    Audio* audio() const;
    VoiceId voice_ = 0;
};

} // namespace pf
