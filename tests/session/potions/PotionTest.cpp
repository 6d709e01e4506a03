/*
 * Checks the timed boosts of a dive: the super mode that a potion starts, the clock that brings
 * potions, and the double experience bonus. Tests write a timer close to its end and then step the
 * game, so that the game's own update brings about the change. An open shop panel serves as the
 * menu that must hold these clocks. Super mode and the potion clock meet in the five pickaxe
 * levels: the mode raises them to the maximum and later restores them, and the clock brings no
 * potion while they are all there.
 */
#include "session/dive/DiveFixture.h"

#include "caves/CaveHandler.h"
#include "platform/ui/Label.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/pickups/GemValueContainer.h"
#include "session/potions/PotionSpawner.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <array>

namespace delvari::testing {
namespace {

struct Boosts : Dive {
    PotionSpawner* potions = nullptr;
    PickaxePropertiesHandler* properties = nullptr;
    MenuScreenActivationDetector* menus = nullptr;

    void SetUp() override {
        Dive::SetUp();
        // The step is a static, which would otherwise carry over from an earlier test in the same
        // process.
        TutorialHandler::tut_currentStep = TutorialHandler::finishedStep;
        potions = &Find<PotionSpawner>();
        properties = &Find<PickaxePropertiesHandler>();
        menus = &Find<MenuScreenActivationDetector>();
    }
    // The expected arrays rely on this order. In {3, 7, 3, 3, 3} the 7 is the speed.
    std::array<float, 5> Levels() const {
        return {properties->luck_level, properties->speed_level, properties->strength_level,
                properties->durability_level, properties->flashlight_level};
    }
    void SetLevels(float v) {
        for (float* l : {&properties->luck_level, &properties->speed_level, &properties->strength_level,
                         &properties->durability_level, &properties->flashlight_level})
            *l = v;
    }
    // Null while no potion is in the world, so tests assert on it before using it.
    pf::Object* Potion() { return game->world().FindWithTag("Potion"); }
};

using SuperMode = Boosts;

TEST_F(SuperMode, RaisesEveryLevelToTheMaximumAndPutsThemBackWhenItRunsOut) {
    SetLevels(3);
    // One level differs from the rest, so that restoring them is shown to work level by level and
    // not with one common value.
    properties->speed_level = 7;
    potions->StartSuperMode();
    const float max = properties->maxLevel;
    EXPECT_EQ(Levels(), (std::array<float, 5>{max, max, max, max, max}));
    EXPECT_TRUE(Shown(potions->superModeLook));
    potions->superModeTimer = 0.5f;
    Seconds(1);
    EXPECT_FALSE(potions->superMode);
    EXPECT_EQ(Levels(), (std::array<float, 5>{3, 7, 3, 3, 3}));
    EXPECT_FALSE(Shown(potions->superModeLook));
    EXPECT_FALSE(Shown(potions->superParticles));
}

TEST_F(SuperMode, EndsWhenItsTimerLandsOnExactlyZero) {
    potions->StartSuperMode();
    // Zero has to count as run out just as a negative value does.
    potions->superModeTimer = 0;
    Ok("step 2");
    EXPECT_FALSE(potions->superMode);
}

TEST_F(SuperMode, KeepsItsTimeAndCannotEndWhileAMenuIsOpen) {
    potions->StartSuperMode();
    menus->panel_Shop->SetActive(true);
    Seconds(1);
    // The menu was opened before any step ran, so the full length must still be left after a
    // second.
    EXPECT_FLOAT_EQ(potions->superModeTimer, potions->superModeLength);
    // Even an overdue timer must not end the mode behind a menu. The end comes within two steps of
    // closing it.
    potions->superModeTimer = -0.1f;
    Seconds(0.5f);
    EXPECT_TRUE(potions->superMode);
    menus->panel_Shop->SetActive(false);
    Ok("step 2");
    EXPECT_FALSE(potions->superMode);
}

TEST_F(SuperMode, ASecondPotionDoesNotExtendIt) {
    potions->StartSuperMode();
    Seconds(2);
    const float left = potions->superModeTimer;
    const float keptLuck = potions->temp_luckLevel;
    // A second start is ignored while the mode runs. Otherwise it would store the raised levels as
    // the ones to return to, and the player would keep the maxima for good.
    potions->StartSuperMode();
    EXPECT_FLOAT_EQ(potions->superModeTimer, left);
    EXPECT_FLOAT_EQ(potions->temp_luckLevel, keptLuck) << "the levels kept are not overwritten by maxima";
}

using PotionClock = Boosts;

TEST_F(PotionClock, PlacesAPotionAheadWhenItRunsOutAndRecordsIt) {
    auto& records = Find<CaveHandler>().activeGemData_byCave;
    const std::size_t before = records.size();
    // 0.05 s is three steps at 60 a second, so six steps are enough to run the clock out.
    potions->timeTillPotion = 0.05f;
    Ok("step 6");
    auto* potion = Potion();
    ASSERT_NE(potion, nullptr);
    // The reset time is in minutes and the clock in seconds: a reset time of 2 would start the
    // clock at 120.
    EXPECT_NEAR(potions->timeTillPotion, potions->potionResetTime * 60, 0.5f);
    EXPECT_GT(potion->position().x, pickaxe->position().x + 2) << "on the right edge of the view";
    ASSERT_GT(records.size(), before);
    EXPECT_EQ(records.back()._name, potion->name);
}

TEST_F(PotionClock, StandsInMenusAndWaitsWhileEveryLevelIsAtItsMaximum) {
    potions->timeTillPotion = 5;
    menus->panel_Shop->SetActive(true);
    Seconds(1);
    EXPECT_FLOAT_EQ(potions->timeTillPotion, 5);
    menus->panel_Shop->SetActive(false);
    SetLevels(properties->maxLevel);
    potions->timeTillPotion = 0.05f;
    Seconds(0.5f);
    EXPECT_EQ(Potion(), nullptr);
    // The clock runs on below zero and is not reset while it waits. That is why the potion can
    // come at once when a level drops, without another full interval.
    EXPECT_LT(potions->timeTillPotion, 0);
    EXPECT_FALSE(Shown(potions->potionIndicator_distance));
    properties->luck_level = 0;
    Ok("step 2");
    EXPECT_NE(Potion(), nullptr) << "the potion comes as soon as a level drops";
    EXPECT_TRUE(Shown(potions->potionIndicator_distance));
}

TEST_F(PotionClock, ATouchedPotionStartsSuperModeMendsABrokenPickaxeAndMarksItsRecord) {
    potions->timeTillPotion = 0.05f;
    Ok("step 6");
    auto* potion = Potion();
    ASSERT_NE(potion, nullptr);
    properties->health = 0;
    // A static count that can already be above zero from earlier play, so only the difference is
    // checked.
    const int collected = StatisticsHandler::stats_potions_amountCollected;
    Teleport({potion->position().x, potion->position().y});
    Ok("step 4");
    EXPECT_TRUE(potions->superMode);
    EXPECT_GE(properties->health, 1);
    EXPECT_EQ(StatisticsHandler::stats_potions_amountCollected, collected + 1);
    const auto& records = Find<CaveHandler>().activeGemData_byCave;
    // The potion's record was the last one added, so the mark is looked for at the end of the
    // list.
    EXPECT_TRUE(records.back().collected());
}

using DoubleXp = Boosts;

TEST_F(DoubleXp, TheGameButtonTurnsItOnAndItsClockStandsInMenus) {
    auto& bonus = Find<DoubleXPComponent>();
    Ok("tap doubleXpButton_ingame");
    ASSERT_TRUE(bonus.doubleXP_activated);
    EXPECT_TRUE(Shown(bonus.doubleXPIndicator_levelsBar));
    Seconds(1);
    const float used = bonus.doubleXP_time_passed;
    EXPECT_GT(used, 0.5f);
    menus->panel_Shop->SetActive(true);
    Seconds(1);
    EXPECT_FLOAT_EQ(bonus.doubleXP_time_passed, used);
    EXPECT_EQ(bonus.doubleXP_ShopUIText->text(), "DOUBLE XP Active");
    // Called directly, as though a video had been watched to its end. With the bonus already on,
    // it must not start the time again.
    bonus.FinishedWatchingAd_doubleXP();
    EXPECT_FLOAT_EQ(bonus.doubleXP_time_passed, used) << "turning it on again keeps the time used";
    menus->panel_Shop->SetActive(false);
    // This clock counts up, unlike the super mode's timer. 0.1 s short of the full length, half a
    // second of play ends the bonus and sets the clock back to 0.
    bonus.doubleXP_time_passed = bonus.doubleXP_time_length - 0.1f;
    Seconds(0.5f);
    EXPECT_FALSE(bonus.doubleXP_activated);
    EXPECT_FLOAT_EQ(bonus.doubleXP_time_passed, 0);
    EXPECT_FALSE(Shown(bonus.doubleXPIndicator_levelsBar));
}

TEST_F(DoubleXp, AGemGivesTwiceTheExperienceWhileItRuns) {
    auto& levels = Find<LevelHandler>();
    auto* gem = game->world().FindWithTag("Gem");
    ASSERT_NE(gem, nullptr);
    Find<DoubleXPComponent>().FinishedWatchingAd_doubleXP();
    const auto before = levels.xp;
    const int rarity = gem->Get<GemValueContainer>()->_rarityPool;
    Teleport({gem->position().x, gem->position().y});
    Ok("step 4");
    // Twice the plain rate: a gem of rarity 3 gives 120 where it would give 60 without the bonus.
    EXPECT_EQ(levels.xp - before, rarity * 40);
}

} // namespace
} // namespace delvari::testing
