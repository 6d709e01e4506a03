#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct Mix_Chunk;
// NOLINTNEXTLINE(bugprone-reserved-identifier): the mixer's own struct, which Mix_Music only names again
struct _Mix_Music;

namespace pf {

class Log;

/// The sound device's clips, each read once and kept: whole sounds for the mixing channels, streams
/// for the music track, and copies of sounds at the pitches asked for.
class DeviceClips {
public:
    /// `channels` and `canPitch` describe the opened device's samples: pitched copies need 16-bit ones.
    DeviceClips(std::filesystem::path folder, Log& log, int channels, bool canPitch);
    ~DeviceClips();

    /// Null, with one warning for the clip, when it cannot be read.
    Mix_Chunk* Sound(const std::string& clip, float pitch = 1);
    _Mix_Music* Track(const std::string& clip);

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(_Mix_Music* music) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
    using MusicPtr = std::unique_ptr<_Mix_Music, MusicFree>;

    template <class Ptr, class Reader> Ptr Read(const std::string& clip, Reader read);
    ChunkPtr Pitched(const Mix_Chunk& chunk, float pitch) const;

    std::filesystem::path folder_;
    Log* log_;
    int channels_;
    bool canPitch_;
    std::unordered_map<std::string, ChunkPtr> sounds_; ///< By name, and by name@step for other pitches.
    std::unordered_map<std::string, MusicPtr> tracks_;
    std::unordered_set<std::string> warned_;
};

} // namespace pf
