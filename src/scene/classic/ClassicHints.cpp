// The first-time hints of the classic run: a bubble at each thing a new player should try.
#include "classic/GameManager.h"
#include "classic/PickaxeMoving.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Label.h"
#include "scene/Theme.h"
#include "scene/classic/ClassicScene.h"

using delvari::classic::GameManager;

namespace delvari {
namespace {

constexpr pf::Vec2 bubbleSize{230, 54}, wideBubble{300, 54}, besidePickaxe{92, 70};

/// A bubble that bobs gently so that it catches the eye.
pf::Ref<pf::Object> Bubble(pf::Object& parent, const std::string& name, const std::string& text,
                           const theme::Place& place) {
    auto& bubble = theme::Frame(parent, name, "ui/bubble", place);
    bubble.raycastTarget = false;
    theme::Text(bubble.object(), "Text", text, theme::Fill(8), 17, theme::cream);
    pf::AnimationClip bob;
    bob.Add("", pf::Property::Scale,
            {{0, 1, pf::Ease::InOutSine}, {0.6f, 1.06f, pf::Ease::InOutSine}, {1.2f, 1}});
    bob.loop = true;
    theme::AnimateOnShow(bubble.object(), std::move(bob));
    bubble.object().SetActive(false);
    return &bubble.object();
}

pf::Object& CardOf(pf::Object* panel) { return *panel->Find("Card"); }

} // namespace

void BuildClassicHints(ClassicScene& scene) {
    GameManager& game = *scene.game;
    // Over the stick, and shown with it: only during a run.
    const theme::Place overStick{{0, 1}, {0, 1}, {0, 0}, {10, 15}, bubbleSize};
    game.tutObjects_controls = {
        Bubble(scene.pickaxe->joystick->object(), "HintControls", "Hold the stick to dig", overStick)};
    game.tutObjects_gameOver = {Bubble(CardOf(game.panel_GameOver.get()), "HintGameOver",
                                       "Spend your coins on upgrades",
                                       theme::At({0.5f, 0}, {0, -60}, wideBubble))};
    // Under the card, as on the game over: above it the display's depth and distance would be covered.
    game.tutObjects_upgrades = {Bubble(CardOf(scene.upgradesPanel), "HintUpgrades", "Tap an arrow to upgrade",
                                       theme::At({0.5f, 0}, {0, -60}, wideBubble))};
    // Beside the menu's pickaxe, clear of the coins and the cave's name under it.
    game.tutObjects_play = {Bubble(CardOf(scene.menu), "HintPlay", "Now dig deeper!",
                                   theme::At({1, 1}, {-4, -84}, besidePickaxe))};
    game.tutObjects_caves = {Bubble(CardOf(scene.menu), "HintCaves", "New caves to explore",
                                    theme::At({0.5f, 0}, {0, -56}, bubbleSize))};
}

} // namespace delvari
