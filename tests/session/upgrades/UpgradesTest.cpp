/*
 * Opens the upgrades screen by touch and checks its texts, the marks on the properties and the
 * hammer animation that plays over a tapped row. A tap sets one mark and starts a timed strike;
 * shortly before the strike ends the texts are refreshed, and at its end the mark is cleared. The
 * marks and levels live in the pickaxe properties and the strike in the animation object, so
 * closing the screen can hide the hammer while the timed part runs on. The last test leaves the
 * screen aside and looks at the notices for a broken pickaxe.
 */
#include "game/Play.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/stats/StatisticsHandler.h"
#include "session/upgrades/PlayUpgradeAnimation.h"
#include "session/upgrades/UpgradesMenu.h"

#include <cmath>

namespace delvari::testing {
namespace {

using P = PickaxePropertiesHandler;

struct Upgrades : Play {
    UpgradesMenu* menu = nullptr;
    PlayUpgradeAnimation* hammer = nullptr;
    P* properties = nullptr;

    void SetUp() override {
        Launch();
        FinishLoading();
        menu = &Find<UpgradesMenu>();
        hammer = &Find<PlayUpgradeAnimation>();
        properties = &Find<P>();
    }
    void Open() {
        Ok("tap upgradeButton");
        // Gives the screen a third of a second to finish opening before the check; Close waits as
        // long.
        Ok("step 20");
        ASSERT_TRUE(menu->IsOpen());
    }
    void Close() {
        Ok("tap closeUpgradesButton");
        Ok("step 20");
    }
    // Rounds to the nearest frame, so 0.15 s is 9 frames and a product just under a whole number
    // does not lose one.
    void Seconds(float s) { Ok("step " + std::to_string(static_cast<int>(std::lround(s * 60)))); }
    // Asks for the whole hierarchy, so an object that is active under a hidden parent counts as
    // not shown. An empty reference counts as not shown too.
    static bool Shown(const pf::Ref<pf::Object>& o) { return o && o->activeInHierarchy(); }
    std::string Text(const pf::Ref<pf::Label>& label) const { return label->text(); }
    float HammerAlpha() const { return hammer->hammerImage->color.a; }
    bool Marked(bool P::*mark) const { return properties->*mark; }
    /// Where the hammer strikes and where a picture sits, in canvas units.
    static pf::Vec2 Centre(const pf::Object& o) {
        const auto t = pf::RectFrame::Of(o).placement.t;
        return {t.x, t.y};
    }
};

TEST_F(Upgrades, OpensByTouchWithTheTextsBroughtUpToDateAndNoHeal) {
    properties->luck_level = 3.5f;
    properties->speed_level = 2;
    // A half on purpose: 98.5 shows as 98, the even neighbour, where the usual rounding up would
    // show 99.
    properties->health = 98.5f;
    Open();
    EXPECT_TRUE(Ok("state")["menu"].get<bool>()) << "the screen stops the dive";
    EXPECT_EQ(StatisticsHandler::stats_menuClicks_visitedUpgradesMenu, 1);
    EXPECT_EQ(Text(properties->luckLevelText), "Level 3.5");
    EXPECT_EQ(Text(properties->speedLevelText), "Level 2");
    EXPECT_EQ(Text(properties->strengthLevelText), "Level 0");
    EXPECT_EQ(Text(properties->healthText), "98/100") << "half to even";
    EXPECT_TRUE(Shown(properties->infiniteHealthIndicator));
    EXPECT_FALSE(Shown(properties->normalHealthBar));
    EXPECT_FALSE(Shown(&hammer->heal_button->object())) << "there is no heal to offer";
    EXPECT_EQ(HammerAlpha(), 0);

    Close();
    EXPECT_FALSE(menu->panel->activeSelf());
    EXPECT_FALSE(Ok("state")["menu"].get<bool>());
}

TEST_F(Upgrades, ATapOnAPropertyMarksItAndTheHammerStrikesIt) {
    // Pointers to members let one loop check each row against its own mark and its own anchor.
    struct Case {
        const char* row;
        bool P::*mark;
        pf::Ref<pf::Object> PlayUpgradeAnimation::*anchor;
    };
    const Case cases[] = {
        {"Luck", &P::upgradingLuck, &PlayUpgradeAnimation::luck_AnimationAnchor},
        {"Speed", &P::upgradingSpeed, &PlayUpgradeAnimation::speed_AnimationAnchor},
        {"Strength", &P::upgradingStrength, &PlayUpgradeAnimation::strength_AnimationAnchor},
        {"Durability", &P::upgradingDurability, &PlayUpgradeAnimation::durability_AnimationAnchor},
        {"Flashlight", &P::upgradingFlashlight, &PlayUpgradeAnimation::flashlight_AnimationAnchor}};
    bool P::*marks[] = {&P::upgradingLuck,       &P::upgradingSpeed,      &P::upgradingStrength,
                        &P::upgradingDurability, &P::upgradingFlashlight, &P::upgradingHealth};
    Open();
    for (const Case& c : cases) {
        // Set beforehand, though no row in the list stands for health, to prove that a tap clears
        // a mark left by something else.
        properties->upgradingHealth = true;
        Ok(std::string("tap ") + c.row);
        Ok("step 1");
        // Compares every mark with the row's own, so exactly one may be set.
        for (auto mark : marks)
            EXPECT_EQ(Marked(mark), mark == c.mark) << c.row;
        EXPECT_TRUE(hammer->upgradeAnimationIsPlaying) << c.row;
        const pf::Vec2 struck = Centre(hammer->object()), anchor = Centre(*(hammer->*c.anchor));
        EXPECT_NEAR(struck.x, anchor.x, 0.5f) << c.row;
        EXPECT_NEAR(struck.y, anchor.y, 0.5f) << c.row;
        // At 0.3 s the hammer must be visible; half a second later the strike must be over and the
        // hammer gone.
        Seconds(0.3f);
        EXPECT_GT(HammerAlpha(), 0) << c.row;
        Seconds(0.5f);
        for (auto mark : marks)
            EXPECT_FALSE(Marked(mark)) << c.row;
        EXPECT_FALSE(hammer->upgradeAnimationIsPlaying) << c.row;
        EXPECT_EQ(HammerAlpha(), 0) << c.row << ": the hammer goes away after its strike";
    }
}

TEST_F(Upgrades, TheTextsChangeJustBeforeTheStrikeEndsAndTheMarksAtItsEnd) {
    Open();
    const float duration = hammer->animationDuration;
    // Without this, the first wait below could come out negative.
    ASSERT_GT(duration, PlayUpgradeAnimation::refreshLead);
    // The level changes before the tap, so the label shows the old value until the strike's own
    // refresh.
    properties->durability_level = 7;
    Ok("tap Durability");
    // The waits land on both sides of the refresh. With a duration of 0.6 s and a lead of 0.1 s
    // the refresh falls at 0.5: the checks come at 0.45 with the old text, at 0.55 with the new
    // one, and at 0.65 with the strike over.
    Seconds(duration - PlayUpgradeAnimation::refreshLead - 0.05f);
    EXPECT_EQ(Text(properties->durabilityLevelText), "Level 0");
    Seconds(0.1f);
    EXPECT_EQ(Text(properties->durabilityLevelText), "Level 7");
    EXPECT_TRUE(properties->upgradingDurability);
    EXPECT_TRUE(hammer->upgradeAnimationIsPlaying);
    Seconds(PlayUpgradeAnimation::refreshLead);
    EXPECT_FALSE(properties->upgradingDurability);
    EXPECT_FALSE(hammer->upgradeAnimationIsPlaying);
}

TEST_F(Upgrades, ClosingMidStrikeTakesTheHammerAlongAndReopeningPutsItAwayButTheStrikeStillEnds) {
    Open();
    Ok("tap Speed");
    Seconds(0.15f);
    ASSERT_GT(HammerAlpha(), 0);
    Ok("tap closeUpgradesButton");
    // Goes frame by frame, so a hammer left showing for even one frame after its panel has gone is
    // caught.
    for (int frame = 0; frame < 12; ++frame) {
        Ok("step 1");
        if (!menu->panel->activeInHierarchy()) {
            EXPECT_FALSE(hammer->hammerImage->object().activeInHierarchy()) << "not over the mine";
        }
    }
    ASSERT_FALSE(menu->panel->activeSelf());
    // Changed while the screen is closed, so the new text can only come from reopening it.
    properties->speed_level = 4;
    Ok("tap upgradeButton");
    EXPECT_FALSE(hammer->upgradeAnimationIsPlaying);
    EXPECT_EQ(HammerAlpha(), 0);
    EXPECT_EQ(hammer->hammerHitImage->color.a, 0);
    EXPECT_EQ(Text(properties->speedLevelText), "Level 4");
    // Putting the hammer away does not stop the running strike, so the mark stays set until that
    // strike ends.
    EXPECT_TRUE(properties->upgradingSpeed);
    // A full duration counted from the reopening is longer than what is left of the strike.
    Seconds(hammer->animationDuration);
    EXPECT_EQ(HammerAlpha(), 0) << "the put-away hammer stays away";
    EXPECT_FALSE(properties->upgradingSpeed) << "the strike's routine still clears its mark";
}

TEST_F(Upgrades, AHitOnABrokenPickaxeShowsTheNoticeForAWhileAndTheMarkWhileBroken) {
    properties->health = 0;
    Ok("step 1");
    EXPECT_TRUE(Shown(properties->repairNeeded_dynamicBar));
    EXPECT_FALSE(Shown(properties->repairNotification)) << "nothing has been mined yet";
    // Stands in for three hits on the ground; the next step must use them up, and the health must
    // stay at 0 rather than go below.
    properties->impactSpawner->hitsCount = 3;
    Ok("step 1");
    EXPECT_EQ(properties->impactSpawner->hitsCount, 0);
    EXPECT_EQ(properties->health, 0);
    EXPECT_TRUE(Shown(properties->repairNotification));
    Seconds(4);
    EXPECT_FALSE(Shown(properties->repairNotification)) << "the notice goes by itself";
    // A single point of health is enough to take the broken mark away.
    properties->health = 1;
    Ok("step 1");
    EXPECT_FALSE(Shown(properties->repairNeeded_dynamicBar));
}

} // namespace
} // namespace delvari::testing
