#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace pf {

/// The two volumes the settings page offers.
enum class AudioGroup : std::uint8_t { Music, Sounds };

/// One clip to play and how.
struct Sound {
    std::string clip; ///< A name in the assets' audio folder, without its extension.
    float volume = 1; ///< The gain before the group's volume; the two together never pass 1.
    float pitch = 1;  ///< Speed and pitch together: 2 plays an octave up in half the time.
    bool loop = false;
    AudioGroup group = AudioGroup::Sounds;
};

/// Each playing clip has a number of its own; 0 is none.
using VoiceId = std::uint32_t;

/// The file a clip is read from: `<folder>/<name>.ogg`, else `.wav`; empty when neither exists.
std::filesystem::path ClipFile(const std::filesystem::path& folder, const std::string& name);

/// How long a clip file plays, in seconds, read from its headers (Ogg Vorbis or PCM WAV); 0 when it
/// cannot be told.
float ClipSeconds(const std::filesystem::path& file);

} // namespace pf
