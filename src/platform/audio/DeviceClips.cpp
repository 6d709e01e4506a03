/*
 * Reads clips on first request and keeps them in maps that own them, so callers must not free what
 * they get. Sound also keeps a resampled copy for each pitch step, made from the clip at its own
 * pitch. A failed read is kept as null, so the file is not tried again.
 */
#include "platform/audio/DeviceClips.h"

#include "platform/audio/Resample.h"
#include "platform/audio/Sound.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <span>

namespace pf {
namespace {

constexpr int PitchSteps = 50; ///< Pitches are rounded to 2 % steps, so few copies of a clip are made.

} // namespace

void DeviceClips::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void DeviceClips::MusicFree::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

DeviceClips::DeviceClips(std::filesystem::path folder, Log& log, int channels, bool canPitch)
    : folder_(std::move(folder)), log_(&log), channels_(channels), canPitch_(canPitch) {}

DeviceClips::~DeviceClips() = default;

Mix_Chunk* DeviceClips::Sound(const std::string& clip, float pitch) {
    // A pitch of 1.114 gives step 56, kept under the clip's name with @56 and played at 1.12.
    // Without pitching, each request gets the original.
    const int step = canPitch_ ? static_cast<int>(std::lround(pitch * PitchSteps)) : PitchSteps;
    // A pitch below 0.01 rounds to no step at all, or to a negative one.
    if (step <= 0) return nullptr;
    const std::string key = step == PitchSteps ? clip : clip + "@" + std::to_string(step);
    if (auto it = sounds_.find(key); it != sounds_.end()) return it->second.get();
    ChunkPtr made;
    if (step == PitchSteps) {
        made = Read<ChunkPtr>(clip, [](const char* file) { return Mix_LoadWAV(file); });
    } else if (Mix_Chunk* original = Sound(clip)) {
        // The original is now in the map under its plain name, so further pitches of this clip
        // need no reading.
        made = Pitched(*original, float(step) / PitchSteps);
    }
    return sounds_.emplace(key, std::move(made)).first->second.get();
}

Mix_Music* DeviceClips::Track(const std::string& clip) {
    if (auto it = tracks_.find(clip); it != tracks_.end()) return it->second.get();
    auto made = Read<MusicPtr>(clip, [](const char* file) { return Mix_LoadMUS(file); });
    return tracks_.emplace(clip, std::move(made)).first->second.get();
}

template <class Ptr, class Reader> Ptr DeviceClips::Read(const std::string& clip, Reader read) {
    const auto file = ClipFile(folder_, clip);
    Ptr made(file.empty() ? nullptr : read(file.string().c_str()));
    // Warns once per name, even if it is asked for both as a sound and as a track.
    if (!made && warned_.insert(clip).second)
        log_->Warning("No sound clip named {} ({})", clip, file.empty() ? "no file" : Mix_GetError());
    return made;
}

/// The copy is allocated the way SDL_mixer frees a clip it read itself.
DeviceClips::ChunkPtr DeviceClips::Pitched(const Mix_Chunk& chunk, float pitch) const {
    // Takes the clip's bytes as 16-bit samples, so the device must be opened in that format.
    const std::span<const std::int16_t> samples(reinterpret_cast<const std::int16_t*>(chunk.abuf),
                                                chunk.alen / sizeof(std::int16_t));
    const auto resampled = Resample(samples, channels_, pitch);
    const std::size_t bytes = resampled.size() * sizeof(std::int16_t);
    ChunkPtr copy(static_cast<Mix_Chunk*>(SDL_calloc(1, sizeof(Mix_Chunk))));
    if (!copy) return nullptr;
    // At least one byte, so an empty result is not taken for a lack of memory.
    copy->abuf = static_cast<Uint8*>(SDL_malloc(std::max<std::size_t>(bytes, 1)));
    if (!copy->abuf) return nullptr;
    std::memcpy(copy->abuf, resampled.data(), bytes);
    // Tells Mix_FreeChunk to free the samples along with the chunk. Until this line it is 0, so
    // the early return above frees the chunk alone.
    copy->allocated = 1;
    copy->alen = static_cast<Uint32>(bytes);
    copy->volume = MIX_MAX_VOLUME;
    return copy;
}

} // namespace pf
