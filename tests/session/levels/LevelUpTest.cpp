/*
 * Plays level-ups in the running game: added experience fills the progress bar over several
 * frames, levels rise on the way, and one panel announces the last level reached. The panel waits
 * for the gem animation and for open menus, and the music pauses while it shows. The tests set the
 * handler's fields directly, then step frames until its flags or the panel change.
 */
#include "platform/audio/AudioSource.h"
#include "platform/ui/Slider.h"
#include "session/coins/HudFixture.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/settings/music_mainMusicHandler.h"

#include <limits>

using namespace delvari;
using LevelUp = delvari::testing::HudPlay;

TEST_F(LevelUp, ExperienceFarAboveTheRequirementClimbsSeveralLevelsAndShowsOnePanelForTheLast) {
    levels->xpForNextLevel = 100;
    levels->gemFoundAnimationOver = true;
    // The first three amounts pay for levels 1, 2 and 3, whose requirements grow from 100 to 112
    // and 125. The last 50 stay as progress on level 4, which asks for 140.
    levels->AddXP(100 + 112 + 125 + 50);
    int panelsOpened = 0;
    bool wasShown = false, musicHeld = true;
    const pf::AudioSource& music = *Find<music_mainMusicHandler>().mainMusicSource;
    // Runs until the bar has filled and no panel is waiting; the limit of 600 keeps a stuck
    // animation from hanging the test.
    for (int frame = 0; frame < 600 && (levels->shouldFillProgressBar || levels->waitingToShowLevelUpScreen);
         ++frame) {
        Ok("step 1");
        const bool shown = pf::Shown(levels->levelUp_Panel);
        // Counts only the change from hidden to shown, so a panel that stays open for many frames
        // counts once.
        panelsOpened += shown && !wasShown;
        wasShown = shown;
        if (shown) musicHeld = musicHeld && music.isPaused();
    }
    EXPECT_TRUE(musicHeld) << "the fanfare sounds alone";
    EXPECT_FALSE(music.isPaused()) << "the mine's music goes on after the panel";
    EXPECT_EQ(levels->playerLevel(), 4);
    EXPECT_EQ(levels->xp, 50);
    EXPECT_EQ(levels->xpForNextLevel, 140);
    EXPECT_EQ(panelsOpened, 1);
    EXPECT_EQ(levels->levelUp_Panel_levelAmount->text(), "4");
    EXPECT_EQ(levels->levelUp_Panel_levelDescr->text(), "Student");
    EXPECT_EQ(texts->levelsText->text(), "Level 4 | Student");
    EXPECT_FALSE(pf::Shown(levels->levelUp_Panel)) << "the panel closes when its trophy has shrunk";
    EXPECT_FLOAT_EQ(levels->trophy->localScale.x, 0.1f);
    EXPECT_NEAR(levels->progressBar->value(), 50.0f / 140, 1e-5);
}

TEST_F(LevelUp, ThePanelWaitsForTheGemAnimationAndForOpenMenus) {
    auto& menus = Find<MenuScreenActivationDetector>();
    // A new object is active, so as the settings panel it counts as an open menu until it is
    // switched off below.
    auto& settings = game->world().Create("SettingsPanel");
    menus.panel_Settings = &settings;
    levels->gemFoundAnimationOver = false;
    // Exactly the requirement is enough for one level.
    levels->AddXP(levels->xpForNextLevel);
    ASSERT_TRUE(StepUntil([this] { return levels->playerLevel() == 2; }));
    // The level has already risen here; these frames give the panel time to open too early if it
    // did not wait.
    Ok("step 30");
    EXPECT_TRUE(levels->waitingToShowLevelUpScreen);
    EXPECT_FALSE(pf::Shown(levels->levelUp_Panel)) << "before the gem-found animation is over";
    // The two obstacles are lifted one at a time, so each is shown to hold the panel back by
    // itself.
    levels->gemFoundAnimationOver = true;
    Ok("step 30");
    EXPECT_FALSE(pf::Shown(levels->levelUp_Panel)) << "while a menu is open";
    settings.SetActive(false);
    Ok("step 1");
    EXPECT_TRUE(pf::Shown(levels->levelUp_Panel));
}

TEST_F(LevelUp, TheLevelLineCheersPastTheLastTitle) {
    levels->SetPlayerLevel(61);
    EXPECT_EQ(texts->levelsText->text(), "Level 61 | WOWW!");
}

TEST_F(LevelUp, ExperienceStopsAtTheLargestInt) {
    levels->xpForNextLevel = std::numeric_limits<int>::max();
    // One below the limit, so adding 100 would overflow a plain int sum.
    levels->xp = std::numeric_limits<int>::max() - 1;
    levels->AddXP(100);
    EXPECT_EQ(levels->xp, std::numeric_limits<int>::max());
}
