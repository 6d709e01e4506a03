/*
 * Records starts instead of sounding them. Each successful start is copied twice: into `played_`,
 * the history, and into `voices_` or `track_`, the present state. Later volume and pause changes
 * touch only the present state, so the history shows each sound as it began.
 */
#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace pf {

// An .ogg wins over a .wav of the same name. The extension is appended rather than replaced, so a
// name with a dot, such as step.2, becomes step.2.ogg.
std::filesystem::path ClipFile(const std::filesystem::path& folder, const std::string& name) {
    for (const char* extension : {".ogg", ".wav"}) {
        auto file = folder / (name + extension);
        if (std::filesystem::is_regular_file(file)) return file;
    }
    return {};
}

RecordingMixer::RecordingMixer(std::filesystem::path clips, Log& log)
    : clips_(std::move(clips)), log_(&log) {}

int RecordingMixer::Count(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(played_.begin(), played_.end(), [&](const Heard& h) { return h.sound.clip == clip; }));
}

// Both answers are remembered, so a missing clip is warned about once and a file added later under
// that name goes unnoticed.
bool RecordingMixer::Load(const std::string& clip) {
    if (clips_.empty() || known_.count(clip)) return true;
    if (missing_.count(clip)) return false;
    if (!ClipFile(clips_, clip).empty()) {
        known_.insert(clip);
        return true;
    }
    missing_.insert(clip);
    log_->Warning("No sound clip named {} in {}", clip, clips_.string());
    return false;
}

bool RecordingMixer::Start(VoiceId voice, const Sound& sound, float volume) {
    if (!Load(sound.clip)) return false;
    Heard heard{sound, volume};
    played_.push_back(heard);
    voices_[voice] = heard;
    return true;
}

void RecordingMixer::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void RecordingMixer::SetPaused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

bool RecordingMixer::StartTrack(const Sound& sound, float volume, float, double) {
    if (!Load(sound.clip)) return false;
    Heard heard{sound, volume, false, true};
    played_.push_back(heard);
    track_ = heard;
    return true;
}

void RecordingMixer::SetTrackVolume(float volume) {
    if (track_) track_->volume = volume;
}

void RecordingMixer::SetTrackPaused(bool paused) {
    if (track_) track_->paused = paused;
}

void RecordingMixer::EndOfFrame() {
    // A paused one-shot is kept, and goes at the first frame end after it is resumed.
    std::erase_if(voices_,
                  [](const auto& entry) { return !entry.second.sound.loop && !entry.second.paused; });
}

} // namespace pf
