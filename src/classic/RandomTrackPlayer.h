#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace pf {
class AudioSource;
}

namespace delvari::classic {

/// The run's music: a track drawn at random at each run start.
class RandomTrackPlayer : public pf::Component {
public:
    PF_NEEDS(audioSource)
    pf::Ref<pf::AudioSource> audioSource; ///< Its own, which plays the track.
    std::vector<std::string> tracks;
    static constexpr float trackVolume = 0.4f; ///< Of the music volume.

    void AssignRandomTrack();
    /// Holds the track where it is while the game-over panel is up.
    void Pause();
    /// Lets the held track go on, as a revive does.
    void Resume();
};

} // namespace delvari::classic
