#include "drive/Bot.h"
#include "session/dive/DiveFixture.h"

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "session/coins/UITextUpdater.h"
#include "session/levels/LevelHandler.h"
#include "session/pickups/GemActivator.h"
#include "session/pickups/GemValueContainer.h"

#include <cmath>

using namespace delvari;

namespace {

/// A whole dive played by two thumbs: the left one on the joystick, the right one circling on the
/// rotation control.
struct WholeDive : delvari::testing::Dive {
    bool DigTo(pf::Vec2 target, const std::function<bool()>& done, float seconds = 60) {
        return Steer([=] { return target; }, true, done, seconds);
    }
    bool FlyHome() {
        return Steer([this] { return pf::Vec2(base->HomeBasePosition()); }, false,
                     [this] { return session->PickaxeIsInHomeBase(); }, 30);
    }
    /// Lets the tests' bot dig onward until `done`, once no panel covers the controls.
    bool BotDigs(const std::function<bool()>& done, float seconds) {
        EXPECT_TRUE(StepUntil([this] { return !Shown(Find<LevelHandler>().levelUp_Panel); }, 600));
        Bot bot(7);
        bool ended = false;
        for (int frame = 0; frame < seconds * 60 && !(ended = done()); ++frame) {
            bot.Act(game->world(), game->app()->input());
            game->app()->Frame(1.0f / 60);
        }
        bot.Release(game->app()->input());
        Ok("step 1");
        return ended;
    }
    /// Whether nothing solid stands at a point: open ground for the base.
    std::string Label(const std::string& name) {
        const auto labels = Ok("ui")["labels"];
        for (auto& l : labels)
            if (l["name"] == name) return l["text"];
        return "";
    }
};

} // namespace

TEST_F(WholeDive, DigGemBankLevelCheckpointMoveBaseReviveAndFail) {
    auto& levels = Find<LevelHandler>();
    levels.xp = levels.xpForNextLevel - 10; // a gem short of the next level
    const int startCoins = coins->coins();

    // Dig to the nearest gem: it shows when the pickaxe comes near, and is taken when it is reached.
    pf::Object* gem = nullptr;
    for (auto* g : game->world().FindAllWithTag("Gem"))
        if (!gem || glm::length(pf::Vec2(g->position() - pickaxe->position())) <
                        glm::length(pf::Vec2(gem->position() - pickaxe->position())))
            gem = g;
    ASSERT_NE(gem, nullptr);
    const pf::Vec2 gemAt(gem->position());
    pf::Ref<GemValueContainer> value = gem->Get<GemValueContainer>();
    const int worth = static_cast<int>(value->_value);
    pf::Ref<GemActivator> reveal = gem->Get<GemActivator>();
    ASSERT_TRUE(DigTo(gemAt, [&] { return reveal && reveal->gemVisible; })) << "the gem is revealed";
    ASSERT_TRUE(DigTo(gemAt, [&] { return !value || !value->collectable(); })) << "and collected";
    ASSERT_TRUE(StepUntil([&] { return coins->pocketCoins() == worth; }, 300))
        << "its coins land in the pocket";
    Seconds(1);
    EXPECT_EQ(Label("pocketCoinText"), UITextUpdater::FormatCoinText(worth));
    ASSERT_TRUE(StepUntil([&] { return Shown(levels.levelUp_Panel); }, 300))
        << "the gem's experience levels up";
    EXPECT_EQ(levels.playerLevel(), 2);
    ASSERT_TRUE(StepUntil([&] { return !Shown(levels.levelUp_Panel); }, 600)) << "the panel goes by itself";
    // The rest of the dive stays at this level: the prompts of later levels have tests of their own.
    levels.xpForNextLevel = 1 << 30;

    // Home: the pocket is banked.
    ASSERT_TRUE(FlyHome());
    ASSERT_TRUE(
        StepUntil([&] { return coins->pocketCoins() == 0 && coins->coins() == startCoins + worth; }, 900));
    Seconds(2);
    EXPECT_FALSE(Ok("state")["menu"].get<bool>());

    // On to the checkpoint: the base moves onto it and the next one is fifty on.
    const float checkpointX = base->checkpoint->position().x;
    ASSERT_TRUE(BotDigs([&] { return pickaxe->position().x > checkpointX - 3; }, 400));
    ASSERT_TRUE(DigTo({checkpointX, 0}, [&] { return base->HomeBasePosition().x == checkpointX; }));
    EXPECT_EQ(base->checkpoint->position().x, checkpointX + base->spawnHBEveryXMeters);

    // Moving the base by tap, onto open ground of the tunnel dug beyond it.
    std::vector<pf::Vec2> path;
    BotDigs(
        [&] {
            path.emplace_back(pickaxe->position());
            return pickaxe->position().x > checkpointX + 4;
        },
        60);
    pf::Vec2 open(0);
    for (auto p : path)
        if (p.x > checkpointX + 1.5f && p.x < pickaxe->position().x - 1 && Clear(p)) open = p;
    ASSERT_GT(open.x, 0);
    // The menu bar comes back once the thumbs are off the controls and the banked coins have flown.
    ASSERT_TRUE(StepUntil([&] { return game->Run("tap shopButton")["ok"].get<bool>(); }, 900));
    Seconds(1);
    Ok("tap moveBaseButton");
    ASSERT_TRUE(base->placingHB);
    const pf::Vec2 screen = pf::Camera::Main(game->world())->WorldToScreen({open.x, open.y, 0});
    Finger(stick, screen, true);
    Ok("step 1");
    Ok("up 1");
    Ok("step 2");
    EXPECT_FALSE(base->placingHB);
    EXPECT_NEAR(base->HomeBasePosition().x, open.x, 0.05f);

    // Out of air (the last breaths of a long dive, away from the base): the free revive, then the failed
    // dive.
    ASSERT_TRUE(BotDigs([&] { return pickaxe->position().x > base->HomeBasePosition().x + 5; }, 60));
    const int banked = coins->coins();
    coins->SetPocketCoins(1234);
    oxygen->oxygen = 2;
    ASSERT_TRUE(StepUntil([&] { return Shown(session->panel_revive); }, 900));
    Ok("tap reviveButton");
    Seconds(1);
    EXPECT_FALSE(Shown(session->panel_revive));
    EXPECT_GT(oxygen->oxygen, 90);
    oxygen->oxygen = 2;
    ASSERT_TRUE(StepUntil([&] { return Shown(session->panel_revive); }, 900));
    Ok("tap giveUpButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(session->returnButton); }, 120));
    EXPECT_EQ(coins->pocketCoins(), 0) << "a failed dive loses the pocket";
    EXPECT_EQ(coins->coins(), banked);
    Ok("tap returnButton");
    Seconds(2);
    EXPECT_FALSE(Shown(session->panel_SessionFailed));
    EXPECT_TRUE(session->PickaxeIsInHomeBase());
    EXPECT_FALSE(Ok("state")["menu"].get<bool>()) << "the game goes on";
}
