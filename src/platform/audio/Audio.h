#pragma once
#include "platform/audio/Sound.h"
#include "platform/core/World.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pf {

class Mixer;
class RecordingMixer;

/// Sounds and music. Clips are read once, when first played or preloaded, and kept. A voice played for a
/// component stands still while that component's stage is suspended; the music is one looping track at a
/// time, fading out before the next fades in. A track that another stage's track takes over while its own
/// stage stands suspended waits, and comes back where it was once its stage runs again and the other's
/// stands suspended. Without a sound device the game runs silent: every call does nothing.
class Audio : public System {
public:
    static constexpr float DefaultMusicVolume = 0.4f;
    static constexpr float DefaultSoundsVolume = 0.8f;

    /// Opens the sound device to play the clips in `clips` (the assets' audio folder); `silent` opens
    /// none and records what would have been heard. Warnings go to `log`, or to standard error.
    explicit Audio(const std::filesystem::path& clips, bool silent = false, Log* log = nullptr);
    ~Audio() override;

    /// No sound reaches a speaker: recording, or there was no device.
    bool silent() const { return silent_; }
    /// What was heard, when made silent; null otherwise.
    RecordingMixer* recording() const { return recording_; }

    /// A group's volume in [0, 1]; it applies at once to what is playing.
    void SetVolume(AudioGroup group, float volume);
    float volume(AudioGroup group) const { return volumes_[Index(group)]; }

    /// Reads a clip ahead of its first play; false when there is no such clip.
    bool Preload(const std::string& clip);
    /// Starts a clip on a channel; 0 when it could not.
    VoiceId Play(const Sound& sound, Component* owner = nullptr);
    /// Makes `clip` the looping music track. The same track again plays on; another fades in once the
    /// current one has faded out. 0 when there is no such clip.
    VoiceId PlayMusic(const std::string& clip, float volume = 1, Component* owner = nullptr);
    void StopMusic();
    /// The track playing or about to; empty for none.
    std::string music() const { return track_ ? track_->sound.clip : std::string(); }

    /// A playing voice's (or the track's) gain before its group's volume, at once; above 1 it makes up
    /// for a low group volume, up to full scale.
    void SetVoiceVolume(VoiceId voice, float volume);
    /// Holds a voice (or the track) where it is, or lets it go on.
    void SetVoicePaused(VoiceId voice, bool paused);
    /// How long a clip plays, in seconds; 0 when there is no such clip or it cannot be told.
    float ClipLength(const std::string& clip) const;

    void Stop(VoiceId voice);
    void StopAllOf(const Component& owner);
    /// A voice still sounding (or held by its stage), or the track playing or waiting to.
    bool Playing(VoiceId voice) const;
    /// The application went to the background (true) or came back.
    void SetPaused(bool paused);

    float musicFade = 0.5f; ///< Seconds a track takes to fade out, and the next to fade in.

    void OnEndOfFrame(World& world) override;
    void OnStageSuspended(Stage& stage, bool suspended) override;
    static Audio* Of(const World& world) { return world.system<Audio>(); }

private:
    struct Voice {
        VoiceId id;
        Sound sound;
        Ref<Component> owner;
        bool started = true; ///< The track, once it is more than waiting for the last one to fade.
        bool paused = false; ///< Held by its player.
    };
    Voice* Find(VoiceId voice);

    static std::size_t Index(AudioGroup group) { return static_cast<std::size_t>(group); }
    /// Never past full scale, whatever the sound's own gain.
    float FinalVolume(const Sound& sound) const { return std::min(1.0f, sound.volume * volume(sound.group)); }
    bool Held(const Voice& voice) const;
    bool StageHeld(const Voice& voice) const;
    void HoldOrRelease();
    void StepTrack();
    /// Sets the playing track aside to wait, when its stage stands suspended, before another takes its place.
    void KeepIfWaiting();
    /// Brings back the waiting track once its stage runs and the playing one's stands suspended.
    void BringBackWaiting();

    Log ownLog_;
    std::filesystem::path clips_;
    std::unique_ptr<Mixer> mixer_;
    RecordingMixer* recording_ = nullptr;
    bool silent_ = false;
    bool paused_ = false;
    std::array<float, 2> volumes_{DefaultMusicVolume, DefaultSoundsVolume};
    std::vector<Voice> voices_;
    std::optional<Voice> track_;
    std::optional<Voice> waitingTrack_; ///< Taken over while its stage stood suspended.
    double waitingFrom_ = 0;            ///< Where it was, in seconds.
    VoiceId nextId_ = 1;
};

} // namespace pf
