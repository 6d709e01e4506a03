/*
 * Drives the running game with taps and frame steps, then reads how the game track and the menu
 * loop have handed the music over to each other. The fixture stores nothing itself: its accessors
 * look the handlers up in the current world at each call. What the menu loop should sound like is
 * read twice, from its audio source and from the recording mixer's track. A tap needs frames
 * stepped after it before a fade can be seen.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "session/settings/SettingsFixture.h"
#include "session/settings/SoundMusicHandler.h"
#include "session/settings/music_mainMusicHandler.h"

#include <cmath>

namespace delvari::testing {
namespace {

struct Music : SettingsPlay {
    music_mainMusicHandler& player() { return Find<music_mainMusicHandler>(); }
    pf::AudioSource& main() { return *player().mainMusicSource; }
    pf::AudioSource& menu() { return *player().menuMusicSource; }
    float volume() { return Find<SoundMusicHandler>().volume_Music; }
    /// The menu loop as the engine plays it: the one streamed track.
    const pf::RecordingMixer::Heard& menuTrack() {
        auto* recording = pf::Audio::Of(game->world())->recording();
        EXPECT_TRUE(recording && recording->track());
        return *recording->track();
    }
    // Rounded, not truncated, so 0.35 s is 21 frames at 60 a second even if the float product
    // falls just short.
    void StepSeconds(float seconds) { Ok(fmt::format("step {}", std::lround(seconds * 60))); }
};

TEST_F(Music, TheMenuLoopTakesOverAndGivesBackInHalfSecondFades) {
    ASSERT_GT(volume(), 0);
    StepSeconds(1);
    EXPECT_EQ(player().musicTracks.size(), 3u);
    EXPECT_FALSE(main().clip.empty()) << "a game track plays once the loading is over";
    EXPECT_FLOAT_EQ(main().volume, 1) << "at the music volume";

    Ok("tap settingsButton");
    StepSeconds(0.25f);
    EXPECT_GT(main().volume, 0.2f);
    EXPECT_LT(main().volume, 0.8f) << "halfway down";
    // With the 0.25 s above this makes 36 frames, past the 30 of a half-second fade.
    StepSeconds(0.35f);
    EXPECT_EQ(main().volume, 0);
    EXPECT_TRUE(main().isPaused());
    EXPECT_FLOAT_EQ(menu().volume, 2) << "the menu loop plays at twice the music volume";
    EXPECT_EQ(menuTrack().sound.clip, "menu");
    // The source's 2 is a factor on the music volume, and the mixer's result is capped at 1: a
    // music volume of 0.4 is heard at 0.8, one of 0.7 at 1.
    EXPECT_FLOAT_EQ(menuTrack().volume, std::min(1.0f, 2 * volume()));
    EXPECT_FALSE(menuTrack().paused);

    Ok("tap closeSettingsButton");
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(main().volume, 1);
    EXPECT_FALSE(main().isPaused());
    EXPECT_EQ(menu().volume, 0);
    EXPECT_TRUE(menuTrack().paused);

    // In and out within half a second: the last switch wins, with nothing left half-faded.
    Ok("tap settingsButton");
    StepSeconds(0.2f);
    Ok("tap closeSettingsButton");
    StepSeconds(1);
    EXPECT_FLOAT_EQ(main().volume, 1);
    EXPECT_FALSE(main().isPaused());
    EXPECT_EQ(menu().volume, 0);
    EXPECT_TRUE(menuTrack().paused);
}

TEST_F(Music, ATracksTimeStandsStillInMenusAndTheNextFollowsAfterAGap) {
    StepSeconds(1);
    const std::string first = main().clip;
    const float length = pf::Audio::Of(game->world())->ClipLength(first);
    ASSERT_GE(length, 60) << "each game track plays a minute or more";
    Ok("tap settingsButton");
    // Longer than the whole track, so a clock running on in the menu would have ended it by now.
    StepSeconds(length + 10);
    Ok("tap closeSettingsButton");
    EXPECT_EQ(main().clip, first) << "the track was not cut while the menu was open";
    // The second it played before the menu is not played again: it ends and fades out, and a second after
    // the fade began the next track starts.
    float t = 0, pausedAt = -1;
    // The time limit ends the loop if the clip never changes. A track of 60 s must change between
    // 58 and 61.2 s here.
    while (main().clip == first && t < length + 5) {
        StepSeconds(0.1f);
        t += 0.1f;
        if (pausedAt < 0 && main().isPaused()) pausedAt = t;
    }
    EXPECT_NE(main().clip, first);
    EXPECT_GT(t, length - 2);
    EXPECT_LT(t, length + 1.2f);
    // The pause comes at the end of the fade, so what is left of the second is the silent gap. The
    // tolerance covers the 0.1 s sampling.
    EXPECT_NEAR(t - pausedAt, 1 - music_mainMusicHandler::fadeSeconds, 0.15f);
    EXPECT_FALSE(main().isPaused());
}

TEST_F(Music, AtZeroMusicVolumeTheFadesStillRunAndEndPaused) {
    Find<SoundMusicHandler>().volume_Music = 0;
    Find<SoundMusicHandler>().Apply();
    StepSeconds(1);
    Ok("tap settingsButton");
    StepSeconds(0.6f);
    EXPECT_TRUE(main().isPaused());
    EXPECT_TRUE(menu().isPaused()) << "its fade to the music volume is a fade to 0";
    Ok("tap closeSettingsButton");
    StepSeconds(0.6f);
    EXPECT_TRUE(main().isPaused());
    EXPECT_TRUE(menu().isPaused());
}

} // namespace
} // namespace delvari::testing
