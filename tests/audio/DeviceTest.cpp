/*
 * Opens Audio against an SDL driver picked by name, one that does not exist or SDL's dummy, and
 * checks playback and logging without needing a sound card. The fixture's world supplies the log
 * that Audio writes to, and the stages and components that own music in the last test. A voice id
 * of 0 means nothing was started. Taking the log also empties it, so each check sees only the
 * lines since the previous take.
 */
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace pf;

namespace {

// The built assets sit beside the test programs.
std::filesystem::path BuiltAssets() {
    // The link names the running binary, so the assets are found whatever the working directory
    // is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

struct Device : ::testing::Test {
    // The clock is declared before the world built on it, so it is also destroyed after it.
    ManualClock clock{WallTime{}};
    World world{clock, 1};
    std::unique_ptr<Audio> Open(const char* driver) {
        // The variable must be set before Audio is built. It stays set for the whole process, so
        // each test names its own driver.
        setenv("SDL_AUDIODRIVER", driver, 1);
        world.log.Take();
        return std::make_unique<Audio>(BuiltAssets() / "audio", false, &world.log);
    }
};

TEST_F(Device, NoDeviceRunsSilentWithOneLine) {
    auto audio = Open("no-such-driver");
    EXPECT_TRUE(audio->silent());
    EXPECT_EQ(audio->recording(), nullptr);
    const auto lines = world.log.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);

    EXPECT_EQ(audio->Play(Sound{"hit"}), 0u);
    EXPECT_EQ(audio->PlayMusic("cave"), 0u);
    EXPECT_FALSE(audio->Preload("hit"));
    audio->SetVolume(AudioGroup::Music, 0.2f);
    audio->StopMusic();
    EXPECT_TRUE(world.log.Take().empty()) << "silence says nothing more";
}

TEST_F(Device, EveryClipTheGameUsesIsBuiltAndDecodes) {
    auto audio = Open("dummy");
    ASSERT_FALSE(audio->silent()) << "the dummy driver opens";
    for (const char* noise : {"hit", "crumble", "click", "pop", "coin", "gem", "error", "whoosh", "explosion",
                              "oxygen", "chest", "levelup", "divefailed", "bank"})
        EXPECT_TRUE(audio->Preload(noise)) << noise;
    for (const char* track : {"cave", "menu"}) {
        EXPECT_NE(audio->PlayMusic(track), 0u) << track;
        audio->StopMusic();
    }
    EXPECT_TRUE(world.log.Take().empty());
}

TEST_F(Device, PlaysStopsAndPitches) {
    auto audio = Open("dummy");
    ASSERT_FALSE(audio->silent());
    const VoiceId loop = audio->Play(Sound{"explosion", 1, 1, true});
    // Two voices share one clip, so stopping the low one shows that Stop goes by voice id and not
    // by clip name.
    const VoiceId low = audio->Play(Sound{"hit", 1, 0.5f, true});
    const VoiceId high = audio->Play(Sound{"hit", 1, 1.5f, true});
    for (VoiceId voice : {loop, low, high})
        EXPECT_TRUE(audio->Playing(voice)) << voice;
    audio->Stop(low);
    EXPECT_FALSE(audio->Playing(low));
    EXPECT_TRUE(audio->Playing(high));
    EXPECT_EQ(audio->Play(Sound{"nothing-by-this-name"}), 0u);
    EXPECT_EQ(world.log.Take().size(), 1u);
}

TEST_F(Device, ChannelsRunOutByReplacingTheOldest) {
    auto audio = Open("dummy");
    ASSERT_FALSE(audio->silent());
    std::vector<VoiceId> voices;
    voices.reserve(40);
    // Forty voices must exceed the channels available: with room for all of them the first would
    // still be playing.
    for (int i = 0; i < 40; ++i)
        voices.push_back(audio->Play(Sound{"chest", 1, 1, true}));
    EXPECT_FALSE(audio->Playing(voices.front()));
    EXPECT_TRUE(audio->Playing(voices.back()));
}

TEST_F(Device, ATrackThatWaitedForItsStageStreamsAgain) {
    auto audio = Open("dummy");
    ASSERT_FALSE(audio->silent());
    auto& mineRoot = world.Create("mine");
    auto& runRoot = world.Create("run");
    Stage& mine = world.CreateStage("mine", mineRoot);
    Stage& run = world.CreateStage("run", runRoot);
    Component* menu = nullptr;
    Component* runMusic = nullptr;
    world.Build([&] {
        menu = &mineRoot.Add<Component>();
        runMusic = &runRoot.Add<Component>();
    });
    // Each switch changes the stage first and then tells the audio, and the outgoing stage is
    // suspended before the incoming one resumes.
    run.SetSuspended(true);
    const VoiceId menuTrack = audio->PlayMusic("menu", 1, menu);
    mine.SetSuspended(true);
    audio->OnStageSuspended(mine, true);
    run.SetSuspended(false);
    audio->OnStageSuspended(run, false);
    audio->PlayMusic("cave", 1, runMusic);
    EXPECT_EQ(audio->music(), "cave");
    run.SetSuspended(true);
    audio->OnStageSuspended(run, true);
    mine.SetSuspended(false);
    audio->OnStageSuspended(mine, false);
    EXPECT_EQ(audio->music(), "menu");
    // The id from the first PlayMusic is still valid, so the track was kept waiting rather than
    // started anew.
    EXPECT_TRUE(audio->Playing(menuTrack));
    EXPECT_TRUE(world.log.Take().empty());
}

} // namespace
