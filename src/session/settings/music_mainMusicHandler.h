#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace pf {
class AudioSource;
}

namespace delvari {

class MenuScreenActivationDetector;
class SoundMusicHandler;

/// The session's music: the game tracks one after another in a shuffled order, and a menu loop that takes
/// over, cross-faded, whenever a menu is open. A track's time runs only while no menu is open.
class music_mainMusicHandler : public pf::Component {
public:
    PF_NEEDS(menuScreen, mainMusicSource, menuMusicSource, soundMusicHandler)
    static constexpr float fadeSeconds = 0.5f;
    static constexpr float trackGapSeconds = 1;

    pf::Ref<MenuScreenActivationDetector> menuScreen;
    std::vector<std::string> musicTracks; ///< At least one.
    std::string menuMusicClip;
    pf::Ref<pf::AudioSource> mainMusicSource, menuMusicSource;
    int currentTrackIndex = 0;
    bool isMenuMusicPlaying = false;
    pf::Ref<SoundMusicHandler> soundMusicHandler; ///< Its music volume; built after the loops.
    bool startedPlayingMenuMusic = false, startedPlayingMainMusic = false;

    /// Main music at the music volume, the menu loop at twice it.
    void UpdateMusicVolumeFromSettings();
    /// Fades a source to `target` in the music volume's units over `duration` seconds; a target of 0
    /// pauses it at the end.
    pf::Routine FadeToVolume(pf::Ref<pf::AudioSource> source, float target, float duration);
    void PlayNextTrack();

    void Start() override;
    void Update() override;

private:
    float MusicVolume() const;
    bool MenuOpen() const;
    bool LoadingShows() const;
    /// The source's level in the music volume's units, and the reverse.
    float Level(const pf::AudioSource& source) const;
    void SetLevel(pf::AudioSource& source, float level) const;
    void Switch(float mainTarget, float menuTarget);
    pf::Routine WatchTrackEnd(float seconds);

    pf::RoutineHandle mainFade_, menuFade_, trackWatch_;
};

} // namespace delvari
