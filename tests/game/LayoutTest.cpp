// Where the interface sits on the narrowest, the usual and the tallest screen: nothing lies over another
// control, and the pickaxe digs its first tunnel clear of everything but the thumbs' controls.
#include "game/Screens.h"
#include "platform/ui/Button.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/missions/DailyMissionController.h"
#include "session/missions/MissionCompleted_RewardCoins.h"
#include "session/pickups/GemDetector.h"
#include "session/potions/PotionSpawner.h"
#include "session/services/Links.h"
#include "session/streak/DailyStreakTracker.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <map>

namespace delvari::testing {
namespace {

struct Layout : Screens {
    /// A TNT set down by touch in the open cavern beside the base.
    void SetTntDown() {
        Ok("tap tntButton");
        Ok("step 10");
        const pf::Vec2 open = OnScreen({0.5f, -0.4f, 0});
        Ok(fmt::format("down 1 {} {}", open.x, open.y));
        Ok("step 2");
        Ok("up 1");
    }
};

TEST_F(Layout, WithATntSetDownNoControlLiesOverAnother) {
    for (auto [w, h] : screens) {
        LaunchAt(w, h);
        SetTntDown();
        Ok("step 10");
        Shot("tnt");
        const auto controls = pf::ShownControls(game->world());
        ASSERT_NE(pf::FindShownControl(game->world(), "detonateButton"), nullptr) << w << "x" << h;
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const auto &a = controls[i], &b = controls[j];
                if (a.object->IsDescendantOf(b.object) || b.object->IsDescendantOf(a.object)) continue;
                EXPECT_FALSE(Overlap(a.rect, b.rect)) << w << "x" << h << ": " << a.name << " and " << b.name;
            }
    }
}

TEST_F(Layout, ThePickaxesFirstTunnelIsClearOfTheInterface) {
    for (auto [w, h] : screens) {
        LaunchAt(w, h);
        Shot("start");
        // The pickaxe at the start, and the rock about it and ahead of it at its height.
        const pf::Vec2 from = OnScreen({-0.419f - 1.2f, 1.2f, 0}), to = OnScreen({-0.419f, -1.2f, 0});
        const pf::Rect tunnel = pf::Rect::FromMinMax(from, {static_cast<float>(w), to.y});
        for (const auto& c : pf::ShownControls(game->world()))
            EXPECT_FALSE(Overlap(c.rect, tunnel)) << w << "x" << h << ": " << c.name;
        for (const auto& l : pf::ShownLabels(game->world()))
            EXPECT_FALSE(Overlap(l.rect, tunnel)) << w << "x" << h << ": " << l.text;
    }
}

/// Everything shown on screen apart from `part`, whose own things it may hold.
std::vector<std::pair<std::string, pf::Rect>> ShownBesides(const pf::World& world, const pf::Object& part) {
    std::vector<std::pair<std::string, pf::Rect>> shown;
    for (const auto& c : pf::ShownControls(world))
        if (c.object != &part && !c.object->IsDescendantOf(&part)) shown.emplace_back(c.name, c.rect);
    for (const auto& l : pf::ShownLabels(world))
        if (!l.object->IsDescendantOf(&part)) shown.emplace_back(l.text, l.rect);
    return shown;
}

pf::Rect ScreenRect(const pf::Object& o) {
    return pf::Canvas::Above(o)->CanvasToScreenRect(o.Get<pf::RectTransform>()->CanvasRect());
}

TEST_F(Layout, TheLowOxygenBannerReadsOnOneLineOverTheOxygenBarAndClearOfTheRest) {
    for (auto [w, h] : screens) {
        LaunchAt(w, h);
        Teleport({6, 0});
        auto& oxygen = Find<OxygenHandler>();
        oxygen.oxygen = 4.8f; // the longest percentage, with its decimal
        Ok("step 30");
        Shot("lowOxygen");
        pf::Object& banner = *oxygen.noti_OxygenLow;
        ASSERT_TRUE(banner.activeInHierarchy());
        for (auto* part : banner.children())
            if (auto* label = part->Get<pf::Label>()) {
                EXPECT_TRUE(Fits(*label)) << w << "x" << h << ": " << label->text();
            }
        // It stands for the oxygen bar, which it lies over.
        for (const auto& [name, rect] : ShownBesides(game->world(), *banner.parent()))
            EXPECT_FALSE(Overlap(rect, ScreenRect(banner))) << w << "x" << h << ": " << name;
    }
}

/// A gem that completes a mission, found in a hunt with the air running low, the bonus on and a save going:
/// the gem's card, the mission's banner, the pills, the bonuses, the low-oxygen banner and "Saving..." each
/// keep a place of their own, and the banner comes once the card has gone.
TEST_F(Layout, WhatComesWithAFoundGemLiesApart) {
    for (auto [w, h] : screens) {
        LaunchAt(w, h);
        TutorialHandler::tut_currentStep = TutorialHandler::finishedStep;
        auto& hunt = Find<TreasureHuntHandler>();
        auto& session = Find<SessionHandler>();
        Teleport({20, 0});
        session.timePassedSinceLastAutosave = 10;
        hunt.timePassedSinceLastHunt_byCave = hunt.defaultTimeUntilNextHunt;
        Ok("step 300"); // the hunt's start screen comes and goes
        ASSERT_TRUE(hunt.searchingForTreasures_byCave);
        hunt.targetTreasureSpawn_byCave = 12; // near enough for the pill to glow
        Find<OxygenHandler>().oxygen = 12;
        Ok("tap doubleXpButton_ingame");
        auto* missions = DailyMissionController::Find(game->world())->missionManager();
        missions->LoadMission(0, "Gem Gatherer", false);
        missions->mission_gemsCollected_session = 9;
        const auto gems = Ok("find Gem")["objects"];
        ASSERT_FALSE(gems.empty());
        Teleport({gems[0]["x"].get<float>(), gems[0]["y"].get<float>()});
        session.autosavingScreenPanel_async->SetActive(true);
        auto& streak = Find<DailyStreakTracker>();
        streak.dailyStreak_indicator->SetActive(true); // a run of days, as from the second level on

        auto& detector = Find<GemDetector>();
        auto& banner = Find<MissionCompleted_RewardCoins>();
        const std::map<std::string, pf::Ref<pf::Object>> parts = {
            {"gem card", detector.gem_Summary},
            {"mission banner", banner.missionComplete_animatingPanel},
            {"Saving...", session.autosavingScreenPanel_async},
            {"hunt pill", hunt.ingameHuntDepthIndicator},
            {"checkpoint pill", Find<HomeBaseHandler>().checkpointDistanceIndicator},
            {"low oxygen", Find<OxygenHandler>().noti_OxygenLow},
            {"next potion", Find<PotionSpawner>().potionIndicator_distance},
            {"double experience", Find<DoubleXPComponent>().doubleXPIndicator_levelsBar},
            {"double experience offer", &Find<DoubleXPComponent>().doubleXpButton_ingame->object()},
            {"streak", streak.dailyStreak_indicator}};
        const pf::Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
        std::map<std::string, bool> seen;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            Ok("step 1");
            if (frame == 60) Shot("foundGem");
            std::vector<std::pair<std::string, pf::Rect>> shown;
            for (const auto& [name, part] : parts)
                if (part && part->activeInHierarchy() && Overlap(ScreenRect(*part), screen))
                    shown.emplace_back(name, ScreenRect(*part)), seen[name] = true;
            for (std::size_t i = 0; i < shown.size(); ++i)
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
                        << w << "x" << h << " frame " << frame << ": " << shown[i].first << " and "
                        << shown[j].first;
        }
        for (const auto& [name, part] : parts)
            EXPECT_TRUE(seen[name]) << w << "x" << h << ": " << name << " never showed";
    }
}

/// In super mode the tutorial's banner speaks over play: its words fit, nothing of the display lies under
/// it, a found gem's card keeps clear of it, and the shop, when the tutorial sends the player there, opens
/// whole while the banner steps aside.
TEST_F(Layout, TheTutorialsBannersKeepClearOfTheGemsCardAndStepAsideForTheShop) {
    for (auto [w, h] : screens) {
        for (const int step : {10, 12}) {
            LaunchAt(w, h, [step](Harness& g) {
                g.Run("write main_global.info tut_currentStep int " + std::to_string(step));
            });
            auto& tut = Find<TutorialHandler>();
            pf::Object& banner = *tut.allTutorialPanels[static_cast<std::size_t>(step)]->Find("Frame");
            ASSERT_TRUE(banner.activeInHierarchy()) << step;
            for (const char* part : {"Title", "Body"})
                EXPECT_TRUE(Fits(*banner.Find(part)->Get<pf::Label>())) << w << "x" << h << " step " << step;
            for (const auto& [name, rect] : ShownBesides(game->world(), banner))
                EXPECT_FALSE(Overlap(rect, ScreenRect(banner)))
                    << w << "x" << h << " step " << step << ": " << name;
            if (step == 10) {
                const auto gems = Ok("find Gem")["objects"];
                ASSERT_FALSE(gems.empty());
                Teleport({gems[0]["x"].get<float>(), gems[0]["y"].get<float>()});
                auto& card = *Find<GemDetector>().gem_Summary;
                bool cardShown = false;
                for (int frame = 0; frame < 3 * 60; ++frame) {
                    Ok("step 1");
                    if (!card.activeInHierarchy()) continue;
                    cardShown = true;
                    EXPECT_FALSE(Overlap(ScreenRect(card), ScreenRect(banner)))
                        << w << "x" << h << " " << frame;
                }
                EXPECT_TRUE(cardShown) << w << "x" << h;
                // The gem leads on to the step that sends the pickaxe home, with a banner of two lines.
                pf::Object& next = *tut.allTutorialPanels[11]->Find("Frame");
                ASSERT_TRUE(next.activeInHierarchy()) << w << "x" << h;
                EXPECT_TRUE(Fits(*next.Find("Body")->Get<pf::Label>())) << w << "x" << h;
                for (const auto& [name, rect] : ShownBesides(game->world(), next))
                    EXPECT_FALSE(Overlap(rect, ScreenRect(next))) << w << "x" << h << " step 11: " << name;
                Shot("tutorialHome");
                continue;
            }
            ASSERT_TRUE(StepUntil([&tut] { return tut.tut_checkShop_panel->activeSelf(); }));
            Ok("step 30");
            Ok("tap tutorialShopButton");
            Ok("step 60");
            Shot("tutorialShop");
            const pf::Object& shop = *Find<MenuScreenActivationDetector>().panel_Shop;
            ASSERT_TRUE(shop.activeInHierarchy());
            int inShop = 0;
            for (const auto& c : pf::ShownControls(game->world()))
                if (c.object->IsDescendantOf(&shop) && Overlap(c.rect, {0, 0, float(w), float(h)})) {
                    ++inShop;
                    EXPECT_FALSE(pf::IsCovered(game->world(), *c.object)) << w << "x" << h << ": " << c.name;
                }
            EXPECT_GT(inShop, 8) << w << "x" << h;
            EXPECT_FALSE(banner.activeInHierarchy())
                << w << "x" << h << ": the banner steps aside while the shop holds play";
        }
    }
}

/// The rating card's trophy, words and two buttons lie apart, and the settings' TNT button reads whole on
/// one button when a TNT is placed.
TEST_F(Layout, TheSettingsCardsHoldTheirPartsApartAndTheirWordsOnTheirButtons) {
    for (auto [w, h] : screens) {
        LaunchAt(w, h);
        SetTntDown();
        ASSERT_TRUE(StepUntil([&] { return game->Run("tap settingsButton")["ok"].get<bool>(); }, 120));
        Ok("step 40");
        pf::Object* remove = pf::FindShownControl(game->world(), "removeTntButton");
        ASSERT_NE(remove, nullptr);
        auto& words = *remove->Find("Text")->Get<pf::Label>();
        EXPECT_EQ(words.text(), "Remove active TNT (full refund)");
        EXPECT_TRUE(Fits(words)) << w << "x" << h;

        pf::Object& rating = *Find<RatePanel>().rating_panel;
        rating.SetActive(true);
        Ok("step 40");
        Shot("rating");
        pf::Object& card = *rating.Find("Card");
        const char* parts[] = {"Trophy", "Text", "rateButton", "closeRatePanelButton", "Ribbon"};
        for (std::size_t i = 0; i < std::size(parts); ++i)
            for (std::size_t j = i + 1; j < std::size(parts); ++j)
                EXPECT_FALSE(Overlap(ScreenRect(*card.Find(parts[i])), ScreenRect(*card.Find(parts[j]))))
                    << w << "x" << h << ": " << parts[i] << " and " << parts[j];
        EXPECT_TRUE(Fits(*card.Find("Text")->Get<pf::Label>())) << w << "x" << h;
    }
}

} // namespace
} // namespace delvari::testing
