/*
 * Plays clips through SDL_mixer, with numbered voices on a fixed set of mixing channels and one
 * streamed track beside them. OpenDeviceMixer opens the device first, because the clip cache is
 * built from the sample layout the device reports. Start picks a channel and notes the voice in
 * `voices_`, where later calls for that voice look the channel up. Once another voice has taken
 * the channel over, the old one is not found and calls for it have no effect.
 */
#include "platform/audio/DeviceClips.h"
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

constexpr int Rate = 44100, Channels = 32, BufferFrames = 1024;

// Scales 0..1 to the mixer's 0..128, so 0.5 gives 64. The clamp matters below zero too: SDL_mixer
// takes a negative volume as a question and changes nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
int Milliseconds(float seconds) { return static_cast<int>(std::lround(std::max(seconds, 0.0f) * 1000)); }

/// The audio subsystem and the opened device, closed again in reverse.
class Device {
public:
    bool Open(std::string& whyNot) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            whyNot = SDL_GetError();
            return false;
        }
        // Noted before the device is tried, so that a failed opening still has the subsystem shut
        // down by the destructor.
        subsystem_ = true;
        Mix_Init(MIX_INIT_OGG);
        // Only the rate may differ from what is asked; SDL converts the other properties itself.
        if (Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, 2, BufferFrames, nullptr,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
            whyNot = Mix_GetError();
            return false;
        }
        open_ = true;
        Mix_AllocateChannels(Channels);
        Uint16 format = 0;
        Mix_QuerySpec(nullptr, &format, &channels);
        sixteenBit = format == AUDIO_S16SYS;
        return true;
    }
    ~Device() {
        if (open_) Mix_CloseAudio();
        if (subsystem_) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    int channels = 2;
    bool sixteenBit = false;

private:
    bool subsystem_ = false, open_ = false;
};

class DeviceMixer final : public Mixer {
public:
    DeviceMixer(std::unique_ptr<Device> device, const std::filesystem::path& folder, Log& log)
        : device_(std::move(device)), clips_(folder, log, device_->channels, device_->sixteenBit),
          voices_(Channels, 0) {}
    ~DeviceMixer() override {
        // Freeing a track that fades out would wait for the fade.
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }

    bool Load(const std::string& clip) override { return clips_.Sound(clip); }
    bool LoadTrack(const std::string& clip) override { return clips_.Track(clip); }

    bool Start(VoiceId voice, const Sound& sound, float volume) override {
        Mix_Chunk* chunk = clips_.Sound(sound.clip, sound.pitch);
        if (!chunk) return false;
        const int channel = FreeChannel();
        // Set before the clip starts, as the channel still has the volume of its last voice.
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, chunk, sound.loop ? -1 : 0) < 0) return false;
        // Overwrites the voice that had the channel. When the play fails, the old entry stays.
        voices_[static_cast<std::size_t>(channel)] = voice;
        return true;
    }
    void SetVolume(VoiceId voice, float volume) override {
        OnChannel(voice, [&](int c) { Mix_Volume(c, MixerVolume(volume)); });
    }
    void SetPaused(VoiceId voice, bool paused) override {
        OnChannel(voice, [&](int c) { paused ? Mix_Pause(c) : Mix_Resume(c); });
    }
    void Stop(VoiceId voice) override {
        OnChannel(voice, [](int c) { Mix_HaltChannel(c); });
    }
    bool Playing(VoiceId voice) const override {
        const int c = ChannelOf(voice);
        return c >= 0 && Mix_Playing(c);
    }

    bool StartTrack(const Sound& sound, float volume, float fadeIn, double from) override {
        Mix_Music* music = clips_.Track(sound.clip);
        if (!music) return false;
        Mix_VolumeMusic(MixerVolume(volume));
        // The -1 loops the stream without end, whatever `sound.loop` says; `sound.pitch` is not
        // used for a track either.
        if (Mix_FadeInMusicPos(music, -1, Milliseconds(fadeIn), from) != 0) return false;
        track_ = music;
        return true;
    }
    void FadeOutTrack(float seconds) override {
        // A paused track would never finish fading.
        const int ms = Milliseconds(seconds);
        // Halting also serves a fade that rounds to nothing (0.0004 s is 0 ms) and one the mixer
        // declines by returning 0.
        if (Mix_PausedMusic() || ms == 0 || !Mix_FadeOutMusic(ms)) Mix_HaltMusic();
    }
    bool TrackPlaying() const override { return Mix_PlayingMusic() != 0; }
    double TrackPosition() const override {
        // The mixer answers -1 for a format whose position it cannot tell, which the next line
        // turns into 0.
        const double at = track_ && TrackPlaying() ? Mix_GetMusicPosition(track_) : 0;
        return at > 0 ? at : 0;
    }
    void SetTrackVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    void SetTrackPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

private:
    template <class F> void OnChannel(VoiceId voice, F&& act) {
        if (const int c = ChannelOf(voice); c >= 0) act(c);
    }
    // Voice 0 is refused because unused channels hold 0 and would match it. A voice that has ended
    // is still found until its channel is reused, so Playing asks the mixer as well.
    int ChannelOf(VoiceId voice) const {
        auto it = std::find(voices_.begin(), voices_.end(), voice);
        return voice != 0 && it != voices_.end() ? static_cast<int>(it - voices_.begin()) : -1;
    }
    /// A silent channel, or else the one started first (voice numbers only grow).
    int FreeChannel() const {
        for (int c = 0; c < Channels; ++c)
            if (!Mix_Playing(c)) return c;
        // With all 32 channels busy, say with voices 40 to 71, the one playing 40 is given up.
        // Paused voices count as busy and can be taken too.
        return static_cast<int>(std::min_element(voices_.begin(), voices_.end()) - voices_.begin());
    }

    // Must stay above `clips_`: the cache reads the device's layout when built, and being
    // destroyed first it frees its clips while the device is still open.
    std::unique_ptr<Device> device_;
    DeviceClips clips_;
    std::vector<VoiceId> voices_; ///< The voice each channel plays or last played.
    Mix_Music* track_ = nullptr;  ///< The stream last started, kept by `clips_`.
};

} // namespace

std::unique_ptr<Mixer> OpenDeviceMixer(const std::filesystem::path& clips, Log& log, std::string& whyNot) {
    auto device = std::make_unique<Device>();
    if (!device->Open(whyNot)) return nullptr;
    return std::make_unique<DeviceMixer>(std::move(device), clips, log);
}

} // namespace pf
