/*
 * Plays sounds and music through an Audio system that records instead of sounding, and checks what
 * would have been heard. Sources and direct calls on Audio both end up in the recording mixer,
 * which keeps a list of what was started, the voices now active and a single music track. Looping
 * music takes the track, and other sounds become voices. The tests follow volumes, pauses,
 * suspended stages and the handover of the track between owners.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace pf;

namespace {

struct SilentAudio : ::testing::Test {
    // The order of these members matters, as each is built from the ones above it. The mixer
    // belongs to the audio system, which in turn belongs to the world.
    ManualClock clock{WallTime{}};
    World world{clock, 1};
    Audio& audio = world.AddSystem(std::make_unique<Audio>(std::filesystem::path(), true, &world.log));
    RecordingMixer& heard = *audio.recording();

    // Names the object after its clip. Without a parent the source lies outside the stages that
    // tests create, so suspending those does not reach it.
    AudioSource& Source(const std::string& clip, float volume = 1, AudioGroup group = AudioGroup::Sounds,
                        bool loop = false, Object* parent = nullptr) {
        AudioSource* source = nullptr;
        world.Build([&] {
            source = &world.Create(clip, parent).Add<AudioSource>();
            source->clip = clip;
            source->volume = volume;
            source->group = group;
            source->loop = loop;
        });
        return *source;
    }
    void Frame() { world.Frame(1.0f / 60); }
};

TEST_F(SilentAudio, RecordsWhatWouldHaveBeenHeard) {
    auto& pick = Source("hit", 0.5f);
    pick.pitch = 1.2f;
    pick.Play();
    pick.PlayOneShot("crumble", 0.5f);
    pick.Play();

    ASSERT_EQ(heard.played().size(), 3u);
    EXPECT_EQ(heard.Count("hit"), 2);
    const auto& crumble = heard.played()[1];
    EXPECT_EQ(crumble.sound.clip, "crumble");
    // The source's volume, the shot's own and that of the group are multiplied. The pitch is taken
    // from the source.
    EXPECT_FLOAT_EQ(crumble.volume, 0.5f * 0.5f * Audio::DefaultSoundsVolume);
    EXPECT_FLOAT_EQ(crumble.sound.pitch, 1.2f);
    EXPECT_EQ(heard.voices().size(), 2u) << "a second Play replaces the first, the one-shot rings on";
    heard.Clear();
    EXPECT_EQ(heard.Count("hit"), 0);
}

TEST_F(SilentAudio, GroupVolumesApplyToWhatPlaysNow) {
    Source("drip", 0.5f, AudioGroup::Sounds, true).Play();
    Source("cave", 0.5f, AudioGroup::Music, true).Play();
    // Looks the voice up again on each call, as its volume changes between cases. It needs at
    // least one voice.
    auto voiceVolume = [&] { return heard.voices().begin()->second.volume; };
    ASSERT_EQ(heard.voices().size(), 1u);
    ASSERT_TRUE(heard.track());
    EXPECT_FLOAT_EQ(heard.track()->volume, 0.5f * Audio::DefaultMusicVolume);

    struct Case {
        AudioGroup group;
        float set, expectVoice, expectTrack;
    };
    // The cases build on each other and must keep their order. The last two expect a silent track
    // because the third set music to 0. Setting 3 counts as 1, so the voice gets 0.5 * 1.
    const Case cases[] = {
        {AudioGroup::Sounds, 0.5f, 0.25f, 0.5f * Audio::DefaultMusicVolume},
        {AudioGroup::Music, 1.0f, 0.25f, 0.5f},
        {AudioGroup::Music, 0.0f, 0.25f, 0.0f},
        {AudioGroup::Sounds, 3.0f, 0.5f, 0.0f}, // held to [0, 1]
        {AudioGroup::Sounds, -1.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        audio.SetVolume(c.group, c.set);
        EXPECT_FLOAT_EQ(voiceVolume(), c.expectVoice) << "after setting " << c.set;
        EXPECT_FLOAT_EQ(heard.track()->volume, c.expectTrack) << "after setting " << c.set;
    }
    EXPECT_FLOAT_EQ(audio.volume(AudioGroup::Sounds), 0.0f);
}

TEST_F(SilentAudio, OneShotsEndWithTheirFrameLoopsUntilStopped) {
    auto& once = Source("coin");
    auto& hum = Source("hum", 1, AudioGroup::Sounds, true);
    once.Play();
    hum.Play();
    EXPECT_TRUE(once.isPlaying());
    // A single frame of 1/60 s ends a recorded sound that does not loop.
    Frame();
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(hum.isPlaying());
    hum.Stop();
    EXPECT_FALSE(hum.isPlaying());
    EXPECT_TRUE(heard.voices().empty());
}

TEST_F(SilentAudio, SuspendedStageHoldsItsSoundsAndReleasesThem) {
    auto& mineRoot = world.Create("mine");
    Stage& mine = world.CreateStage("mine", mineRoot);
    auto& drill = Source("drill", 1, AudioGroup::Sounds, true, &mineRoot);
    auto& menu = Source("menu-hum", 1, AudioGroup::Sounds, true);
    auto& theme = Source("cave", 1, AudioGroup::Music, true, &mineRoot);
    drill.Play();
    menu.Play();
    theme.Play();
    // Finds the voice by clip name, so the clips in this test must differ. A missing voice is
    // reported as a failure of its own, not mistaken for one that runs.
    auto paused = [&](const AudioSource& s) {
        for (const auto& [id, voice] : heard.voices())
            if (voice.sound.clip == s.clip) return voice.paused;
        ADD_FAILURE() << s.clip << " is not playing";
        return false;
    };

    mine.SetSuspended(true);
    EXPECT_TRUE(paused(drill));
    EXPECT_FALSE(paused(menu));
    EXPECT_TRUE(heard.track()->paused);
    // A running one-shot would be gone after the next frame, so finding it there shows that it was
    // held. The three voices are the drill, the menu hum and this one.
    drill.PlayOneShot("late");
    Frame();
    EXPECT_TRUE(drill.isPlaying()) << "held, not ended";
    EXPECT_EQ(heard.voices().size(), 3u) << "a one-shot started while suspended waits too";

    mine.SetSuspended(false);
    EXPECT_FALSE(paused(drill));
    EXPECT_FALSE(heard.track()->paused);
    // This pause reaches sources of all stages, whereas suspending the mine left the menu hum
    // running.
    audio.SetPaused(true); // the application went to the background
    EXPECT_TRUE(paused(drill));
    EXPECT_TRUE(paused(menu));
    audio.SetPaused(false);
    EXPECT_FALSE(paused(menu));
}

TEST_F(SilentAudio, DisabledOrDestroyedSourceStopsAllItPlays) {
    auto& theme = Source("cave", 1, AudioGroup::Music, true);
    auto& pick = Source("hit", 1, AudioGroup::Sounds, true);
    theme.Play();
    pick.Play();
    pick.PlayOneShot("crumble");

    world.Destroy(&theme.object());
    pick.SetEnabled(false);
    // Completes the destruction of the theme's object. Both sources loop, so they would not have
    // ended by themselves in this frame.
    Frame();
    EXPECT_TRUE(heard.voices().empty());
    EXPECT_FALSE(heard.track());
    EXPECT_EQ(audio.music(), "");
    pick.Play();
    EXPECT_TRUE(heard.voices().empty()) << "a disabled source plays nothing";
}

TEST_F(SilentAudio, OneTrackAtATime) {
    auto& theme = Source("cave", 1, AudioGroup::Music, true);
    theme.Play();
    // The clip is not started again, which is why it counts once, but the volume and the ownership
    // pass to this call.
    audio.PlayMusic("cave", 0.5f); // the same piece from elsewhere plays on
    EXPECT_EQ(heard.Count("cave"), 1);
    EXPECT_FALSE(theme.isPlaying()) << "the track has a new owner";
    EXPECT_FLOAT_EQ(heard.track()->volume, 0.5f * Audio::DefaultMusicVolume);

    // A different clip replaces the track, and the id returned stays valid until the music is
    // stopped.
    const VoiceId menu = audio.PlayMusic("menu");
    EXPECT_EQ(audio.music(), "menu");
    EXPECT_TRUE(audio.Playing(menu));
    EXPECT_EQ(heard.track()->sound.clip, "menu");

    auto& fanfare = Source("levelup", 1, AudioGroup::Music);
    fanfare.Play(); // not looping: a channel sound over the track
    EXPECT_EQ(audio.music(), "menu");
    EXPECT_EQ(heard.voices().size(), 1u);

    audio.StopMusic();
    EXPECT_FALSE(audio.Playing(menu));
    EXPECT_FALSE(heard.track());
}

TEST_F(SilentAudio, ATrackTakenOverWhileItsStageWaitsComesBackWithIt) {
    auto& mineRoot = world.Create("mine");
    auto& runRoot = world.Create("run");
    Stage& mine = world.CreateStage("mine", mineRoot);
    Stage& run = world.CreateStage("run", runRoot);
    auto& menu = Source("menu", 1, AudioGroup::Music, true, &mineRoot);
    auto& runMusic = Source("cave", 1, AudioGroup::Music, true, &runRoot);
    // Only one of the two stages runs at a time in this test, and each has a looping piece of its
    // own.
    run.SetSuspended(true);
    menu.Play();
    menu.SetVolume(0.5f);

    mine.SetSuspended(true);
    run.SetSuspended(false);
    // Takes the track from the menu music. That one is kept as waiting, since its stage is
    // suspended, and still counts as playing.
    runMusic.Play();
    EXPECT_EQ(audio.music(), "cave");
    EXPECT_TRUE(menu.isPlaying()) << "it waits with its stage";
    menu.SetPaused(true); // what its player does meanwhile holds for when it comes back

    run.SetSuspended(true);
    EXPECT_EQ(audio.music(), "cave") << "nothing to go on with until its own stage runs";
    mine.SetSuspended(false);
    ASSERT_EQ(audio.music(), "menu");
    EXPECT_TRUE(heard.track()->paused);
    // The volume set before the handover and the pause set during it both come back with the
    // track.
    EXPECT_FLOAT_EQ(heard.track()->volume, 0.5f * Audio::DefaultMusicVolume);
    EXPECT_TRUE(runMusic.isPlaying()) << "and now the run's waits";
    menu.SetPaused(false);
    EXPECT_FALSE(heard.track()->paused);

    mine.SetSuspended(true);
    run.SetSuspended(false);
    EXPECT_EQ(audio.music(), "cave");
    world.Destroy(&runRoot);
    // One piece is on the track and the other is waiting for its stage. With both owners gone,
    // neither may come back.
    world.Destroy(&mineRoot);
    Frame();
    EXPECT_FALSE(heard.track());
    EXPECT_EQ(audio.music(), "");
}

TEST(SilentAudioClips, UnknownClipIsWarnedOnceAndNotHeard) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "delvari-clips";
    std::filesystem::create_directories(folder / "audio");
    // The temporary stream is closed at the end of this statement, so the file is there before
    // Audio gets the folder. Its content is no real sound, which is enough for a recording.
    std::ofstream(folder / "audio" / "hit.wav") << "riff";
    ManualClock clock{WallTime{}};
    World world{clock, 1};
    Audio audio(folder / "audio", true, &world.log);
    // Empties the log, so that the count below covers only the calls that follow.
    world.log.Take();

    EXPECT_NE(audio.Play(Sound{"hit"}), 0u);
    EXPECT_EQ(audio.Play(Sound{"hti"}), 0u);
    // The same unknown name through the other entry point. Both calls return 0, the id for nothing
    // started, and share one warning.
    EXPECT_EQ(audio.PlayMusic("hti"), 0u);
    EXPECT_EQ(audio.recording()->played().size(), 1u);
    const auto lines = world.log.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find("hti"), std::string::npos);
}

} // namespace
