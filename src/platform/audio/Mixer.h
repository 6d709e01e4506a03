#pragma once
#include "platform/audio/Sound.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Log;

/// What plays the clips: the sound device, or a stand-in. Volumes given here are final, the group's
/// already applied. A voice is a clip on one of the mixing channels; the track is the one piece of music,
/// streamed from its file and always looping.
class Mixer {
public:
    virtual ~Mixer() = default;
    /// Reads a clip ahead of its first play; false when there is no such clip.
    virtual bool Load(const std::string& clip) = 0;
    /// Opens a clip to be streamed as the track; false when there is no such clip.
    virtual bool LoadTrack(const std::string& clip) = 0;

    virtual bool Start(VoiceId voice, const Sound& sound, float volume) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// A paused voice still counts as playing.
    virtual bool Playing(VoiceId voice) const = 0;

    /// Starts the track `from` seconds into it.
    virtual bool StartTrack(const Sound& sound, float volume, float fadeIn, double from = 0) = 0;
    virtual void FadeOutTrack(float seconds) = 0;
    /// True while a track sounds, is paused or is still fading out.
    virtual bool TrackPlaying() const = 0;
    /// Seconds into the track playing; 0 when it cannot be told.
    virtual double TrackPosition() const = 0;
    virtual void SetTrackVolume(float volume) = 0;
    virtual void SetTrackPaused(bool paused) = 0;

    /// Once a frame, after the frame's plays.
    virtual void EndOfFrame() {}
};

/// The sound device through SDL_mixer; null, with the reason in `whyNot`, when it cannot be opened.
std::unique_ptr<Mixer> OpenDeviceMixer(const std::filesystem::path& clips, Log& log, std::string& whyNot);

/// Silence: nothing is read, nothing plays.
class NullMixer final : public Mixer {
public:
    bool Load(const std::string&) override { return false; }
    bool LoadTrack(const std::string&) override { return false; }
    bool Start(VoiceId, const Sound&, float) override { return false; }
    void SetVolume(VoiceId, float) override {}
    void SetPaused(VoiceId, bool) override {}
    void Stop(VoiceId) override {}
    bool Playing(VoiceId) const override { return false; }
    bool StartTrack(const Sound&, float, float, double) override { return false; }
    void FadeOutTrack(float) override {}
    bool TrackPlaying() const override { return false; }
    double TrackPosition() const override { return 0; }
    void SetTrackVolume(float) override {}
    void SetTrackPaused(bool) override {}
};

/// Stands in for the device in tests and the headless driver: keeps what would have been heard.
/// Without the length of a clip, a voice that does not loop ends with the frame it started in; a track
/// stops at once when it fades out.
class RecordingMixer final : public Mixer {
public:
    struct Heard {
        Sound sound;
        float volume = 1; ///< Final: the sound's volume times its group's.
        bool paused = false;
        bool track = false;
    };

    /// Clips are looked for in `clips`; with no folder, every name is a clip.
    RecordingMixer(std::filesystem::path clips, Log& log);

    /// Every start, in order, as it began.
    const std::vector<Heard>& played() const { return played_; }
    /// How many times a clip was started.
    int Count(std::string_view clip) const;
    void Clear() { played_.clear(); }
    /// What sounds now.
    const std::map<VoiceId, Heard>& voices() const { return voices_; }
    const std::optional<Heard>& track() const { return track_; }

    bool Load(const std::string& clip) override;
    bool LoadTrack(const std::string& clip) override { return Load(clip); }
    bool Start(VoiceId voice, const Sound& sound, float volume) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    bool Playing(VoiceId voice) const override { return voices_.count(voice) != 0; }
    bool StartTrack(const Sound& sound, float volume, float fadeIn, double from) override;
    void FadeOutTrack(float) override { track_.reset(); }
    bool TrackPlaying() const override { return track_.has_value(); }
    double TrackPosition() const override { return 0; }
    void SetTrackVolume(float volume) override;
    void SetTrackPaused(bool paused) override;
    void EndOfFrame() override;

private:
    std::filesystem::path clips_;
    Log* log_;
    std::set<std::string> known_, missing_;
    std::vector<Heard> played_;
    std::map<VoiceId, Heard> voices_;
    std::optional<Heard> track_;
};

} // namespace pf
