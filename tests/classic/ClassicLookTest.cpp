// The classic menu and its shops as a player sees them: the hints keep off the menu's words, the prices
// stay on their buttons, and the ground behind the menu is the cave the next run goes into.
#include "ClassicPlay.h"
#include "classic/GroundManager.h"
#include "game/Screens.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Camera.h"
#include "session/ground/BrkDestructibleRenderer.h"

#include <set>
#include <string>

using delvari::classic::GameManager;
using delvari::classic::GroundManager;

namespace delvari::testing {
namespace {

struct ClassicLook : ClassicPlay {
    void SetUp() override {
        Launch();
        OpenClassic();
        ASSERT_TRUE(StepUntil([this] { return Shown("playButton"); }));
    }
    pf::Rect ScreenRect(const pf::Object& o) {
        return pf::Canvas::Above(o)->CanvasToScreenRect(o.Get<pf::RectTransform>()->CanvasRect());
    }
};

TEST_F(ClassicLook, TheHintToPlayKeepsOffTheMenusCoinsAndCave) {
    auto& game = Find<GameManager>();
    ASSERT_FALSE(game.tutObjects_play.empty());
    pf::Object& hint = *game.tutObjects_play[0];
    hint.SetActive(true);
    Ok("step 30");
    pf::Object& card = *hint.parent();
    for (const char* words : {"Coins", "CaveText", "MenuPickaxe", "playButton"})
        EXPECT_FALSE(Overlap(ScreenRect(hint), ScreenRect(*card.Find(words)))) << words;
    EXPECT_TRUE(Fits(*hint.Find("Text")->Get<pf::Label>()));
}

TEST_F(ClassicLook, TheDearestPricesStayOnTheirButtons) {
    auto& game = Find<GameManager>();
    GameManager::strengthLevel = GameManager::maxLevel - 1;
    GameManager::flashlightLevel = GameManager::maxLevel;
    game.RefreshUpgradeUI();
    Ok("tap classicUpgradesButton");
    Ok("step 40");
    for (pf::Label* price : {game.strengthPriceText.get(), game.flashlightPriceText.get()}) {
        ASSERT_GT(price->text().size(), 10u) << price->text();
        EXPECT_TRUE(Fits(*price)) << price->text();
    }
}

TEST_F(ClassicLook, ChoosingACaveDressesTheGroundBehindTheMenuAtOnce) {
    GameManager::coins = 100000;
    auto& ground = Find<GroundManager>();
    ASSERT_FALSE(ground.activeGrounds.empty());
    auto rock = [&ground] { return ground.activeGrounds.front()->Get<BrkDestructibleRenderer>()->rock; };
    const std::string dirt = rock();
    Ok("tap classicCavesButton");
    Ok("step 30");
    Ok("tap unlockCave_2");
    Ok("step 30");
    Ok("tap close"); // the unlocked card
    Ok("step 30");
    Ok("tap classicCave_2");
    Ok("step 2");
    EXPECT_NE(rock(), dirt);
    EXPECT_NE(rock().find("stone"), std::string::npos) << rock();
    EXPECT_FALSE(GameManager::ingame) << "still between runs";
}

/// The wall that keeps the pickaxe on screen stands, along the top, under the health, the coins and the
/// depth, so that the pickaxe never digs beneath them.
TEST_F(ClassicLook, ThePickaxeDigsNoHigherThanUnderTheDisplay) {
    StartRun();
    Ok("step 30");
    auto& camera = *pf::Camera::Main(game->world());
    pf::Object* top = camera.object().Find("ScreenColliders/TopCollider");
    ASSERT_NE(top, nullptr);
    const auto* wall = top->Get<pf::BoxCollider>();
    const float underside = camera.WorldToScreen(top->position() - pf::Vec3(0, wall->size().y / 2, 0)).y;
    float display = 0; // the lowest edge of the display's words along the top
    for (const auto& l : pf::ShownLabels(game->world()))
        if (l.rect.y < 120) display = std::max(display, l.rect.y + l.rect.h);
    EXPECT_GT(display, 20);
    EXPECT_GE(underside, display);
}

/// What a player sees between runs at the squarest phone, where the cards leave room at their sides.
struct BetweenRuns : ClassicPlay {
    std::set<std::string> ShownTexts() {
        std::set<std::string> texts;
        const auto ui = Ok("ui");
        for (const auto& label : ui["labels"])
            texts.insert(label["text"].get<std::string>());
        return texts;
    }
};

TEST_F(BetweenRuns, TheQuestionsHaveTheScreenAndTheThumbsControlsComeOnlyWithARun) {
    width = 432;
    height = 768;
    Launch();
    FinishLoading();
    ASSERT_TRUE(StepUntil([this] { return Shown("classicButton", true); }));
    Ok("tap classicButton");
    Ok("step 30");
    ASSERT_TRUE(Shown("consentAccept"));
    EXPECT_FALSE(ShownTexts().count("CLASSIC")) << "one title at a time";
    Ok("tap consentAccept");
    ASSERT_TRUE(StepUntil([this] { return Shown("videoConsentAllow"); }, 120));
    EXPECT_FALSE(ShownTexts().count("CLASSIC"));
    Ok("tap videoConsentDeny");
    Ok("step 30");
    EXPECT_TRUE(ShownTexts().count("CLASSIC"));
    for (const char* control : {"joystick", "spinButton"})
        EXPECT_FALSE(Shown(control)) << control << " beside the menu";
    StartRun();
    for (const char* control : {"joystick", "spinButton"})
        EXPECT_TRUE(Shown(control, true)) << control << " in the run";
    LoseRun();
    for (const char* control : {"joystick", "spinButton"})
        EXPECT_FALSE(Shown(control)) << control << " beside the game over";
}

/// Steered up into the display and down onto the thumbs' controls, with the camera behind it, the
/// pickaxe stays in sight between them at every size, with the rock just ahead of it on screen.
TEST_F(ClassicLook, ThePickaxeStaysBetweenTheDisplayAndTheThumbsWithTheRockAheadInSight) {
    for (auto [w, h] : screens) {
        width = w, height = h;
        game.reset();
        Launch();
        OpenClassic();
        StartRun();
        GameManager::health = 100000; // a long run
        const auto ui = Ok("ui");
        float display = 0, thumbs = float(h), stickWidth = 0;
        pf::Vec2 stick{0};
        for (const auto& c : ui["controls"]) {
            const auto r = c["rect"].get<std::vector<float>>();
            if (c["name"] == "joystick") stick = {r[0] + r[2] / 2, r[1] + r[3] / 2}, stickWidth = r[2];
            if (c["name"] == "joystick" || c["name"] == "spinButton") thumbs = std::min(thumbs, r[1]);
        }
        for (const auto& l : ui["labels"]) {
            const auto r = l["rect"].get<std::vector<float>>();
            if (r[1] < h / 4.0f) display = std::max(display, r[1] + r[3]);
        }
        ASSERT_GT(stickWidth, 0) << w << "x" << h;
        auto& camera = *pf::Camera::Main(game->world());
        const pf::Object& pickaxe = *game->world().FindWithTag("pickaxe");
        const float unit = float(h) / (camera.ViewSize().y);
        float highest = float(h), lowest = 0, rightmost = 0;
        Ok(fmt::format("down 1 {} {}", stick.x, stick.y));
        // Each way until the pickaxe has gone no further for three seconds: digging through rock, it takes
        // longer to cross a taller screen.
        constexpr int still = 3 * 60, longest = 30 * 60;
        for (const pf::Vec2 lean : {pf::Vec2(0.5f, 0.85f), pf::Vec2(0.5f, -0.85f)}) {
            float furthest = lean.y > 0 ? float(h) : 0;
            for (int frame = 0, since = 0; frame < longest && since < still; ++frame, ++since) {
                const pf::Vec2 at = stick + pf::Vec2(lean.x, -lean.y) * stickWidth * 0.45f;
                Ok(fmt::format("move 1 {} {}", at.x, at.y));
                Ok("step 1");
                const pf::Vec2 seen = camera.WorldToScreen(pickaxe.position());
                if (lean.y > 0 ? seen.y < furthest - 1 : seen.y > furthest + 1) furthest = seen.y, since = 0;
                highest = std::min(highest, seen.y), lowest = std::max(lowest, seen.y);
                rightmost = std::max(rightmost, seen.x);
            }
        }
        Ok("up 1");
        EXPECT_GT(highest, display) << w << "x" << h << ": under the display";
        EXPECT_LT(lowest, thumbs) << w << "x" << h << ": over the thumbs' controls";
        EXPECT_GT(lowest, thumbs - 0.1f * h) << w << "x" << h << ": it did reach down";
        EXPECT_LT(rightmost, w - unit) << w << "x" << h << ": a unit of rock ahead in sight";
    }
}

} // namespace
} // namespace delvari::testing
