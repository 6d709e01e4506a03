/*
 * Works the settings screen as a player would, by taps and drags on named controls, and compares
 * three places: the handlers' fields, the recorded platform services and the saved
 * main_global.info. The list is longer than the screen, so tests scroll before they tap the lower
 * rows. Saving is spread over frames, which is why steps stand between a press and the reading of
 * its result. Statistics counters and the rating flag are static members, reached without a
 * handler.
 */
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/ground/BrkCameraShake.h"
#include "session/services/Links.h"
#include "session/services/ServiceSettings.h"
#include "session/settings/SettingsFixture.h"
#include "session/settings/SettingsHandler.h"
#include "session/settings/SoundMusicHandler.h"
#include "session/shop/ToolsBrain.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tnt/TNTHandler.h"

namespace delvari::testing {
namespace {

// Ties a control's name on the screen to the SettingsHandler members behind it. Member pointers
// let one loop check the flag, its two checkbox pictures and the saved key, on whichever handler
// the current launch has. A row in the table below is enough to bring a further switch into the
// checks.
struct Switch {
    const char* control;
    bool SettingsHandler::*setting;
    pf::Ref<pf::Object> SettingsHandler::*on;
    pf::Ref<pf::Object> SettingsHandler::*off;
    const char* key;
};
const Switch switches[] = {
    {"cameraShakeSwitch", &SettingsHandler::setting_cameraShake, &SettingsHandler::checkbox_on_cameraShake,
     &SettingsHandler::checkbox_off_cameraShake, "setting_cameraShake"},
    {"miningVibrationSwitch", &SettingsHandler::setting_vibrations_Mining,
     &SettingsHandler::checkbox_on_vibrations_Mining, &SettingsHandler::checkbox_off_vibrations_Mining,
     "setting_vibrations_Mining"},
    {"interfaceVibrationSwitch", &SettingsHandler::setting_vibrations_UI,
     &SettingsHandler::checkbox_on_vibrations_UI, &SettingsHandler::checkbox_off_vibrations_UI,
     "setting_vibrations_UI"},
    {"showToolsSwitch", &SettingsHandler::setting_showTools, &SettingsHandler::checkbox_on_showTools,
     &SettingsHandler::checkbox_off_showTools, "setting_showTools"},
    {"autosaveSwitch", &SettingsHandler::setting_autosave, &SettingsHandler::checkbox_on_autosave,
     &SettingsHandler::checkbox_off_autosave, "setting_autosave"},
};

using Settings = SettingsPlay;

/// Each switch is off, shown off, and acts: no camera shake, no tool widgets.
void ExpectAllOff(SettingsHandler& s, const std::string& when) {
    for (const auto& sw : switches) {
        EXPECT_FALSE(s.*sw.setting) << sw.control << when;
        EXPECT_FALSE((s.*sw.on)->activeSelf()) << sw.control << when;
        EXPECT_TRUE((s.*sw.off)->activeSelf()) << sw.control << when;
    }
    // A fatal assertion leaves this helper alone: the dereferences below are skipped, but the
    // calling test goes on.
    ASSERT_TRUE(s.cameraShaker);
    EXPECT_FALSE(s.cameraShaker->enabled()) << when;
    // The tools component has a flag of its own, so this shows that the setting has reached it.
    EXPECT_FALSE(s.toolsComponent->setting_showTools) << when;
}

TEST_F(Settings, SwitchesAndVolumesActAtOnceAreSavedByTheButtonAndSurviveALaunch) {
    OpenSettings();
    auto& settings = Find<SettingsHandler>();
    for (const auto& sw : switches) {
        // A tap flips a switch, so the checks for off below hold only if it starts on.
        ASSERT_TRUE(settings.*sw.setting) << "a fresh game has every switch on";
        Ok(std::string("tap ") + sw.control);
    }
    ExpectAllOff(settings, " after the taps");
    // Counted after the taps, since those made before the interface switch went off may have added
    // impacts of their own.
    const int impacts = services().record()->lightImpacts;
    Ok("tap closeSettingsButton");
    EXPECT_EQ(services().record()->lightImpacts, impacts) << "the interface haptics are off";

    OpenSettings();
    auto* audio = pf::Audio::Of(game->world());
    for (auto [name, group, at] : {std::tuple{"musicVolume", pf::AudioGroup::Music, 0.25f},
                                   std::tuple{"soundsVolume", pf::AudioGroup::Sounds, 0.5f}}) {
        auto rect = RectOf(name);
        ASSERT_TRUE(rect) << name;
        // The press lands at the wanted fraction of the slider's width: with x at 40 and a width
        // of 200, 0.25 gives 90.
        const pf::Vec2 point{rect->x + rect->w * at, rect->y + rect->h / 2};
        // Start and end are the same point, so the drag is a press that stays in place for a few
        // frames.
        Drag(point, point);
        EXPECT_NEAR(audio->volume(group), at, 0.05f) << name << " acts at once";
    }
    ScrollSettingsBy(200);
    Ok("tap saveButton");
    // The files are written some frames after the press, behind the saving card, so reading at
    // once would be too early.
    Ok("step 10");
    auto saved = Ok("read main_global.info")["keys"];
    for (const auto& sw : switches)
        EXPECT_EQ(saved[sw.key], false) << sw.key;
    EXPECT_NEAR(saved["volume_Music"].get<float>(), 0.25f, 0.05f);
    EXPECT_NEAR(saved["volume_Sounds"].get<float>(), 0.5f, 0.05f);

    // A new launch has to take the values from the files. The handler and the audio are looked up
    // again afterwards, because those held above were found in the world before it.
    Ok("quit");
    Ok("launch");
    FinishLoading();
    ExpectAllOff(Find<SettingsHandler>(), " after a launch");
    audio = pf::Audio::Of(game->world());
    EXPECT_NEAR(audio->volume(pf::AudioGroup::Music), 0.25f, 0.05f);
    EXPECT_NEAR(audio->volume(pf::AudioGroup::Sounds), 0.5f, 0.05f);
    EXPECT_NEAR(Find<SoundMusicHandler>().volume_Music, 0.25f, 0.05f);
}

TEST_F(Settings, TenPressesOfTheVersionCopyTheDebugReportAndTheEleventhCountsAgain) {
    OpenSettings();
    ScrollSettingsDown();
    ScrollSettingsDown();
    auto& settings = Find<SettingsHandler>();
    // A reference into the record, so later copies show up here without asking again.
    auto& clipboard = services().record()->clipboard;
    ASSERT_TRUE(settings.stats && settings.stats->debugStatsText);
    for (int press = 1; press <= 9; ++press)
        Ok("tap debugInfoButton");
    // Nine presses must copy nothing, which also proves that the text checked below comes from the
    // tenth.
    EXPECT_EQ(clipboard, "");
    Ok("tap debugInfoButton");
    // The report is the statistics' text of that frame, from its heading to its end.
    EXPECT_EQ(clipboard.rfind("WARNING! DO NOT CHANGE ANYTHING BELOW THIS LINE", 0), 0u) << clipboard;
    EXPECT_NE(clipboard.find("---------END---------"), std::string::npos);
    // The machine as the device tells it: the test's fixed one, and the software driver once it draws.
    for (const char* line : {"\n#_x1_#: Recording\n", "\n#_x2#_: Desktop\n", "\n#_x3#_: None\n",
                             "\n#_x7#_: 60\n", "\n#_x9#_: 4096 MB\n"})
        EXPECT_NE(clipboard.find(line), std::string::npos) << line;
    // The space before the 0 matters: it finds a size of bare zero but passes over 10 MB or 4096
    // MB.
    EXPECT_EQ(clipboard.find(" 0 MB"), std::string::npos) << "no size told as nothing";
    Ok("tap debugInfoButton");
    // The tenth press set the count back to 0, so this one is the first of a new round and not the
    // eleventh.
    EXPECT_EQ(settings.debugInfoPresses(), 1);
    Ok("tap closeSettingsButton");
    OpenSettings();
    EXPECT_EQ(settings.debugInfoPresses(), 0) << "opening the settings starts the count afresh";
}

/// The saving card is drawn in the frame after the press, and stays on screen while the game is written
/// in the next; once the files are there it is gone.
TEST_F(Settings, SaveNowShowsItsCardWhileTheGameIsWritten) {
    Find<CoinHandler>().SetCoins(4321);
    auto& session = Find<SessionHandler>();
    // Looks at the panel afresh at each call, and counts a missing panel as not shown.
    auto shown = [&] {
        return session.autosavingScreenPanel && session.autosavingScreenPanel->activeInHierarchy();
    };
    OpenSettings();
    ScrollSettingsBy(400);
    const auto button = RectOf("saveButton");
    ASSERT_TRUE(button);
    // Pressed by hand with single steps, because the test must know exactly which frame it is in:
    // the card comes in the frame after the finger lifts, the file one frame later.
    Ok(fmt::format("down {} {} {}", finger, button->x + button->w / 2, button->y + button->h / 2));
    Ok("step 1");
    Ok(fmt::format("up {}", finger));
    Ok("step 1");
    EXPECT_TRUE(shown()) << "drawn before the writing";
    // Run returns the raw answer, which is needed here because the read is expected to fail.
    EXPECT_FALSE(game->Run("read main_global.info")["ok"].get<bool>()) << "nothing written yet";
    Ok("step 1");
    EXPECT_EQ(Ok("read main_global.info")["keys"]["coins"], 4321);
    EXPECT_FALSE(shown()) << "gone once it is written";
    // The flag may outlast the card by a frame or two, so it is read a little later.
    Ok("step 2");
    EXPECT_FALSE(session.manualSaving);
}

TEST_F(Settings, ThePlacedTntIsTakenAwayByItsButtonWhichAnswersOnlyWhileOneIsPlaced) {
    auto& settings = Find<SettingsHandler>();
    auto& tnt = Find<TNTHandler>();
    Ok("tap tntButton");
    // A tap on open ground in the cavern beside the base sets it down.
    const pf::Vec2 at = pf::Camera::Main(game->world())->WorldToScreen({0.4f, 0.6f, 0});
    Ok(fmt::format("down {} {} {}", finger, at.x, at.y));
    Ok("step 2");
    Ok(fmt::format("up {}", finger));
    Ok("step 2");
    ASSERT_TRUE(tnt.active_TNT);
    // Kept apart from the handler's own reference, so that the check after the removal tells
    // whether the object itself is gone, not merely whether the handler let go of it.
    const pf::Ref<pf::Object> placed = tnt.active_TNT;
    Ok("step 40"); // the menu bar, away while the finger was down
    OpenSettings();
    ScrollSettingsBy(400); // the saving rows, below the switches and volumes
    EXPECT_TRUE(settings.removeTNT_Button->interactable);
    EXPECT_EQ(settings.removeTNT_text->text(), "Remove active TNT (full refund)");

    Ok("tap removeTntButton");
    Ok("step 2");
    EXPECT_FALSE(placed) << "the TNT is gone from the ground";
    EXPECT_FALSE(tnt.tntIsActive);
    EXPECT_FALSE(tnt.detonateButton->activeSelf());
    EXPECT_FALSE(settings.removeTNT_Button->interactable);
    EXPECT_EQ(settings.removeTNT_text->text(), "No active TNT found");
    // The settings must be closed and their closing stepped through before the TNT button in the
    // menu bar is tapped.
    Ok("tap closeSettingsButton");
    Ok("step 30");
    Ok("tap tntButton");
    EXPECT_TRUE(tnt.placingTNT) << "and another can be placed";
}

TEST_F(Settings, TheLinksGoToTheOpenerAndOnlyTheRatingPanelRaisesItsFlag) {
    OpenSettings();
    ScrollSettingsDown();
    auto& opened = services().record()->openedUrls;
    Ok("tap supportButton");
    Ok("tap websiteButton");
    // Fatal, because the entries are indexed right after.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0],
              "mailto:" + ServiceSettings::supportMail() +
                  "?subject=%5BDelvari%5D%20Contact%20the%20developer&body=Describe%20your%20feedback."
                  "%20-%20If%20it%20is%20an%20issue%2C%20please%20tell%20me%20how%2C%20when%20and%20why"
                  "%20it%20happened.%20-%20The%20more%20information%20you%20provide%2C%20the%20better"
                  "%20%3A%29");
    EXPECT_EQ(opened[1], ServiceSettings::website());
    EXPECT_EQ(StatisticsHandler::stats_menuClicks_visitedWebsiteMenu, 1);
    Ok("tap creditsButton");
    Ok("step 30");
    EXPECT_EQ(StatisticsHandler::stats_menuClicks_visitedCreditsMenu, 1);
    Ok("tap closeCreditsButton");
    Ok("step 30");
    EXPECT_TRUE(RectOf("closeSettingsButton")) << "back on the settings";
    // A space becomes %20 and a literal plus %2B, so the two cannot be taken for each other in the
    // mail's subject and body.
    EXPECT_EQ(SupportContacter::MyEscapeURL("a b+c"), "a%20b%2Bc");

    EXPECT_FALSE(RatePanel::shownRatingPanel);
    // A negative amount draws the list back down: the finger goes from y 650 to 770.
    ScrollSettingsBy(-120); // the rating row, above the links
    Ok("tap openRatingButton");
    Ok("step 30");
    EXPECT_TRUE(RatePanel::shownRatingPanel);
    // Cleared by hand, so that a flag raised by the rate button could be told from the one the
    // panel raised on opening.
    RatePanel::shownRatingPanel = false;
    Ok("tap rateButton");
    EXPECT_FALSE(RatePanel::shownRatingPanel) << "rating leaves the flag as it was";
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2], ServiceSettings::storePage());
    EXPECT_TRUE(Ok("state")["menu"].get<bool>()) << "the rating panel counts as a menu";
    Ok("tap closeRatePanelButton");
    // The rating panel lies over the settings, so both have to be closed before the game stops
    // reporting a menu.
    Ok("tap closeSettingsButton");
    EXPECT_FALSE(Ok("state")["menu"].get<bool>());
}

} // namespace
} // namespace delvari::testing
