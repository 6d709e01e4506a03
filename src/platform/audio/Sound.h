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
    float volume = 1; ///< 0..1, before the group's volume.
    float pitch = 1;  ///< Speed and pitch together: 2 plays an octave up in half the time.
    bool loop = false;
    AudioGroup group = AudioGroup::Sounds;
};

/// Each playing clip has a number of its own; 0 is none.
using VoiceId = std::uint32_t;

/// The file a clip is read from: `<folder>/<name>.ogg`, else `.wav`; empty when neither exists.
std::filesystem::path ClipFile(const std::filesystem::path& folder, const std::string& name);

} // namespace pf
