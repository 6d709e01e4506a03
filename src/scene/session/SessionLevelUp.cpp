/*
 * Builds the level-up panel once, hidden, and hands its root, trophy and two texts to the
 * LevelHandler. The animation and the fanfare both sit on the root, so switching that one object
 * on is enough to start the whole show.
 */
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/Theme.h"
#include "session/levels/LevelHandler.h"

namespace delvari {
namespace {

constexpr pf::Vec2 cardSize{280, 330};
constexpr pf::Vec2 trophySize{120, 120};
constexpr float amountTextSize = 56, titleTextSize = 28;
constexpr float trophyStartScale = 0.1f;
// The card eases in, the trophy grows and shines a while, then shrinks away: the panel closes on that.
constexpr float cardIn = 0.3f, trophyIn = 0.55f, trophyHold = 2.2f, trophyOut = 2.55f;

// The paths start at the panel, which gets the clip, so the picture FillCard names "Trophy" must
// keep that name and stay directly under the card.
pf::AnimationClip CardClip() {
    pf::AnimationClip clip;
    clip.Add("Card", pf::Property::Scale, {{0, 0.6f, pf::Ease::OutBack}, {cardIn, 1.0f}});
    // The trophy waits at a tenth of its size until the card is in at 0.3 s, is full at 0.55 s,
    // holds to 2.2 s and is gone at 2.55 s.
    clip.Add("Card/Trophy", pf::Property::Scale,
             {{0, trophyStartScale},
              {cardIn, trophyStartScale, pf::Ease::OutBack},
              {trophyIn, 1.0f},
              {trophyHold, 1.0f, pf::Ease::InBack},
              {trophyOut, 0.0f}});
    return clip;
}

void FillCard(pf::Object& card, LevelHandler& levels) {
    auto& trophy = theme::Picture(card, "Trophy", "icons/level", theme::At({0.5f, 1}, {0, -70}, trophySize));
    // Equals the clip's first key, so the trophy does not jump in size when the animation starts.
    trophy.object().localScale = pf::Vec3(trophyStartScale, trophyStartScale, 1);
    levels.trophy = &trophy.object();
    levels.levelUp_Panel_levelAmount =
        &theme::Text(card, "LevelAmount", "2", theme::Row(0, 110, 64), amountTextSize, theme::gold);
    levels.levelUp_Panel_levelDescr =
        &theme::Text(card, "LevelTitle", "Beginner", theme::Row(0, 50, 40, 16), titleTextSize, theme::deep);
}

} // namespace

/// The level-up panel: it shows the new level and its title while its trophy grows and shrinks.
pf::Object& BuildLevelUpPanel(pf::Object& canvas, LevelHandler& levels) {
    auto& card = theme::ShadedCard(canvas, "LevelUpPanel", "LEVEL UP!", cardSize);
    auto& panel = *card.parent();
    FillCard(card, levels);
    theme::AnimateOnShow(panel, CardClip());
    auto& fanfare = panel.Add<pf::AudioSource>();
    fanfare.clip = "levelup";
    fanfare.group = pf::AudioGroup::Music;
    fanfare.playOnAwake = true;
    panel.SetActive(false);
    // WireSessionHud passes this pointer on to the pickaxe and the menus, so the panel must be
    // built before the wiring.
    levels.levelUp_Panel = &panel;
    return panel;
}

} // namespace delvari
