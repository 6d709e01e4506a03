/*
 * Mixes two sources, one for the tracks and one for the menu loop. Each frame Update compares the
 * menu's state with isMenuMusicPlaying and cross-fades through Switch when they differ; while the
 * loading screen shows it only keeps both sources paused. After the first start the tracks carry
 * themselves on: PlayNextTrack starts WatchTrackEnd, which waits out the clip, fades it and calls
 * PlayNextTrack again. Fades work in the music volume's units, and SetLevel turns those into
 * source gains.
 */
#include "session/settings/music_mainMusicHandler.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/settings/SoundMusicHandler.h"

#include <algorithm>
#include <utility>

namespace delvari {

float music_mainMusicHandler::MusicVolume() const { return soundMusicHandler->volume_Music; }

bool music_mainMusicHandler::MenuOpen() const { return menuScreen->MenuActive(); }

bool music_mainMusicHandler::LoadingShows() const {
    return menuScreen->panel_Loading && menuScreen->panel_Loading->activeSelf();
}

// The engine's music group already carries the music volume, so a source keeps only its share of it.
float music_mainMusicHandler::Level(const pf::AudioSource& source) const {
    return source.volume * MusicVolume();
}

// At a music volume of 0.4, a level of 0.8 becomes a gain of 2. A volume of 0 gives a gain of 0
// instead of a division by zero.
void music_mainMusicHandler::SetLevel(pf::AudioSource& source, float level) const {
    const float volume = MusicVolume();
    source.SetVolume(volume > 0 ? level / volume : 0);
}

void music_mainMusicHandler::Start() {
    for (auto* source : {mainMusicSource.get(), menuMusicSource.get()})
        source->SetVolume(0);
    menuMusicSource->clip = menuMusicClip;
    // Drawn from a copy of the game's generator, so that the music leaves the game's own draws as they were.
    pf::Random draws = random();
    // Each pass settles slot n - 1: with three tracks, slot 2 swaps with one of 0 to 2, then slot
    // 1 with 0 or 1. Fewer than two tracks skip the loop.
    for (int n = static_cast<int>(musicTracks.size()); n >= 2; --n)
        std::swap(musicTracks[static_cast<std::size_t>(n - 1)],
                  musicTracks[static_cast<std::size_t>(draws.Range(0, n))]);
    // Read every track now, behind the loading screen, so that changing tracks costs no frame.
    if (auto* audio = pf::Audio::Of(world()))
        for (const auto& track : musicTracks)
            audio->Preload(track);
}

void music_mainMusicHandler::UpdateMusicVolumeFromSettings() {
    SetLevel(*mainMusicSource, MusicVolume());
    SetLevel(*menuMusicSource, 2 * MusicVolume());
}

pf::Routine music_mainMusicHandler::FadeToVolume(pf::Ref<pf::AudioSource> source, float target,
                                                 float duration) {
    if (!source) co_return;
    // A target equal to the music volume means "bring this source in": it is unpaused, and the
    // menu loop aims at twice the level. The comparison is exact, so callers pass MusicVolume()
    // itself; a value merely close to it would do neither.
    if (target == MusicVolume()) {
        source->SetPaused(false);
        if (source.get() == menuMusicSource.get()) target *= 2;
    }
    const float start = Level(*source);
    float elapsed = 0;
    while (elapsed < duration) {
        co_await pf::NextFrame();
        // The source can disappear during the wait, so it is checked again before use.
        if (!source) co_return;
        elapsed += time().deltaTime;
        const float f = std::clamp(elapsed / duration, 0.0f, 1.0f);
        SetLevel(*source, start + (target - start) * f);
    }
    // Sets the target itself, which also covers a duration of 0, where the loop never runs.
    SetLevel(*source, target);
    if (target == 0) source->SetPaused(true);
}

void music_mainMusicHandler::Switch(float mainTarget, float menuTarget) {
    // A menu opened and closed within half a second would otherwise leave the earlier pair of
    // fades pulling the same sources the other way.
    StopRoutine(mainFade_);
    StopRoutine(menuFade_);
    mainFade_ = StartRoutine(FadeToVolume(mainMusicSource, mainTarget, fadeSeconds));
    menuFade_ = StartRoutine(FadeToVolume(menuMusicSource, menuTarget, fadeSeconds));
}

void music_mainMusicHandler::Update() {
    if (LoadingShows()) {
        for (auto* source : {mainMusicSource.get(), menuMusicSource.get()})
            source->SetPaused(true);
        return;
    }
    const bool menu = MenuOpen();
    if (menu && !isMenuMusicPlaying) {
        Switch(0, MusicVolume());
        isMenuMusicPlaying = true;
    } else if (!menu && isMenuMusicPlaying) {
        Switch(MusicVolume(), 0);
        isMenuMusicPlaying = false;
        return;
    }
    // The flag limits this to the first start. Later the source also stops in pauses and between
    // tracks, and WatchTrackEnd decides when the next one begins.
    if (!menu && !mainMusicSource->isPlaying() && !startedPlayingMainMusic) {
        PlayNextTrack();
        startedPlayingMainMusic = true;
    }
    if (menu && !menuMusicSource->isPlaying() && !startedPlayingMenuMusic) {
        menuMusicSource->Play();
        startedPlayingMenuMusic = true;
    }
}

void music_mainMusicHandler::PlayNextTrack() {
    if (musicTracks.empty()) return;
    const auto index = static_cast<std::size_t>(currentTrackIndex) % musicTracks.size();
    mainMusicSource->clip = musicTracks[index];
    mainMusicSource->Play();
    StartRoutine(FadeToVolume(mainMusicSource, MusicVolume(), fadeSeconds));
    // Wraps round: with three tracks, index 2 is followed by 0.
    currentTrackIndex = static_cast<int>((index + 1) % musicTracks.size());
    const auto* audio = pf::Audio::Of(world());
    const float seconds = audio ? audio->ClipLength(mainMusicSource->clip) : 0;
    StopRoutine(trackWatch_);
    trackWatch_ = StartRoutine(WatchTrackEnd(seconds));
}

pf::Routine music_mainMusicHandler::WatchTrackEnd(float seconds) {
    float remaining = seconds;
    while (remaining > 0) {
        co_await pf::NextFrame();
        // The main source is faded out and paused under a menu, so 30 seconds in a menu put the
        // track's end off by 30 seconds.
        if (!MenuOpen()) remaining -= time().deltaTime;
    }
    while (MenuOpen())
        co_await pf::Seconds(1);
    StartRoutine(FadeToVolume(mainMusicSource, 0, fadeSeconds));
    co_await pf::Seconds(trackGapSeconds);
    // A menu opened in the gap keeps the next track waiting until it closes.
    while (MenuOpen())
        co_await pf::Seconds(1);
    // Stays last, because PlayNextTrack stops the watch held in trackWatch_, which is this
    // routine, and starts a new one.
    PlayNextTrack();
}

} // namespace delvari
