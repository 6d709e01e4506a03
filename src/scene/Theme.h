#pragma once
#include "platform/animation/AnimationClip.h"
#include "platform/core/World.h"
#include "platform/render/Text.h"

#include <string>

namespace pf {
class Animator;
class Button;
class Canvas;
class Image;
class Label;
class Slider;
} // namespace pf

/// The one look of the game: its palette and the few widgets every screen is composed from.
namespace delvari::theme {

constexpr pf::Color night = pf::Color::Hex(0x1b1426);
constexpr pf::Color deep = pf::Color::Hex(0x2a1b3d);
constexpr pf::Color slate = pf::Color::Hex(0x3d2c5e);
constexpr pf::Color lilac = pf::Color::Hex(0x7b5ea7);
constexpr pf::Color lilacLight = pf::Color::Hex(0xa688d1); ///< Lilac that reads on slate and on cream.
constexpr pf::Color cream = pf::Color::Hex(0xfff4e0);
constexpr pf::Color orange = pf::Color::Hex(0xff9f1c);
constexpr pf::Color teal = pf::Color::Hex(0x2ec4b6);
constexpr pf::Color gold = pf::Color::Hex(0xffd23f);
constexpr pf::Color red = pf::Color::Hex(0xe63946);
constexpr pf::Color green = pf::Color::Hex(0x6ede8a);
constexpr pf::Color oxygen = pf::Color::Hex(0x4cc9f0);
constexpr pf::Color white = pf::Color::Hex(0xffffff);
constexpr pf::Color shade = pf::Color::Hex(0x000000, 0.55f);

/// How far below a card's or a plate's top edge its title starts: clear of the border and of the highlight
/// along it.
constexpr float frameTitleDrop = 16;

/// Where an element sits in its parent: anchors, pivot, offset and size, in canvas units.
struct Place {
    pf::Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    pf::Vec2 position{0}, size{100};
};
/// A fixed size at an anchor point of the parent (the pivot sits on the anchor).
Place At(pf::Vec2 anchor, pf::Vec2 position, pf::Vec2 size);
/// Over the whole parent, inset on every side.
Place Fill(float inset = 0);
/// Across the parent's width at a height anchor, inset at the sides.
Place Row(float anchorY, float y, float height, float inset = 0);

enum class ButtonStyle { Primary, Secondary, Disabled };

pf::Canvas& MakeCanvas(pf::World& world, pf::Object* parent, const std::string& name);
pf::Object& Node(pf::Object& parent, const std::string& name, const Place& place);
pf::Image& Picture(pf::Object& parent, const std::string& name, const std::string& sprite, const Place& place,
                   pf::Color color = white);
/// A nine-slice picture: panels, bars, bubbles.
pf::Image& Frame(pf::Object& parent, const std::string& name, const std::string& sprite, const Place& place,
                 pf::Color color = white);
pf::Label& Text(pf::Object& parent, const std::string& name, const std::string& text, const Place& place,
                float size, pf::Color color = cream, pf::HAlign align = pf::HAlign::Center);
pf::Button& TextButton(pf::Object& parent, const std::string& name, const std::string& text,
                       const Place& place, ButtonStyle style = ButtonStyle::Primary);
pf::Button& IconButton(pf::Object& parent, const std::string& name, const std::string& icon,
                       const Place& place);
/// A title on the ribbon's face, clear of its tails and of its lip, set smaller when long to stay on it.
pf::Label& RibbonTitle(pf::Object& ribbon, const std::string& title, float size);
/// A card's title: the ribbon over its top edge.
struct Ribbon {
    pf::Vec2 size{250, 68};
    float textSize = 26;
};
/// A card of `size` over a shade across the whole of `parent`, `y` above the middle, with `title` on its
/// ribbon; the shade is named `name`, the card "Card". Answers the card; the shade is its parent.
pf::Object& ShadedCard(pf::Object& parent, const std::string& name, const std::string& title, pf::Vec2 size,
                       float y = 0, const Ribbon& ribbon = {});
/// Each time `o` is shown it plays `clip` (as its animator's "show" state), with the `sound` clip when one is
/// named. Answers the animator.
pf::Animator& AnimateOnShow(pf::Object& o, pf::AnimationClip clip, const std::string& sound = "");
/// Each time `panel` is shown its child `card` grows from `from` to full size over `seconds`, with the
/// `sound` clip when one is named: how every card opens.
void EaseInOnShow(pf::Object& panel, float seconds, float from, const std::string& sound = "",
                  const std::string& card = "Card");
/// A progress bar: a track with a tinted fill, as a slider the finger cannot move.
pf::Slider& Bar(pf::Object& parent, const std::string& name, const Place& place, pf::Color fill,
                float max = 1);

} // namespace delvari::theme
