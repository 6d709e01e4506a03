#pragma once
#include "look/LookGeometry.h"
#include "look/LookWorld.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiSystem.h"

#include <optional>
#include <string>
#include <vector>

namespace delvari::testing {

constexpr float plateOpacity = 0.5f; ///< The least opacity of a plate or a bubble that a text stands on.

/// A picture, not a text.
bool IsPicture(const pf::PaintedGraphic& p);

/// A text or a control as painted.
struct Element {
    const pf::PaintedGraphic* painted = nullptr; ///< The text, or the first painted part of the control.
    pf::Object* object = nullptr;
    std::vector<Rect> ink; ///< Glyph boxes, or the control's rectangle.
    bool text = false;
    std::string what; ///< The text, or the control's name.
    /// The pictures painted over it that shut it from sight, bottom-most first.
    std::vector<const pf::PaintedGraphic*> hiders;
    /// Those of its hiders that lie over it as a card does (filled for controls).
    std::vector<const pf::PaintedGraphic*> covers;
    bool interactable = true;
    const pf::PaintedGraphic* holder = nullptr; ///< The plate or bubble a text sits on alone.

    /// What the widget covers: its ink and its holder.
    std::vector<Rect> Extent() const;
};

/// What it is, what it says and where it lies in the scene, in one line.
std::string Describe(const Element& e);

/// The screen as it stands: what is painted and in which order, what hides what, and where a press goes.
class LookScreen {
public:
    explicit LookScreen(pf::World& world);

    const std::vector<Element>& texts() const { return texts_; }
    /// The controls that are widgets of their own: a scroll view's rectangle belongs to what it holds.
    const std::vector<Element>& widgets() const { return widgets_; }
    /// Every control, scroll views too.
    const std::vector<Element>& controls() const { return controls_; }
    const std::vector<pf::PaintedGraphic>& painted() const { return painted_; }
    /// The pictures that lie over what is under them as cards do, in painting order.
    const std::vector<const pf::PaintedGraphic*>& covers() const { return covers_; }
    const Rect& view() const { return view_; }
    /// What the player is to keep an eye on, while no card's shade lies over the whole screen.
    const std::vector<WorldObject>& pointedAt() const { return pointedAt_; }

    /// The top-most picture painted over an element at a point that shuts it from sight.
    static const pf::PaintedGraphic* HiderAt(const Element& e, Vec2 p);
    /// The top-most card, shade or panel painted over an element at a point.
    static const pf::PaintedGraphic* CoverAt(const Element& e, Vec2 p);
    /// On the screen, inside its clip, and hidden by nothing.
    bool Seen(const Element& e, Vec2 p) const;
    /// Whether a press at a point goes to the control.
    bool TakesPress(const Element& control, Vec2 p) const;
    /// The pixels two elements of different widgets share where neither is hidden.
    std::optional<Spread> Overlap(const Element& a, const Element& b) const;
    /// The top-most picture painted under a text that holds all its letters: its bubble, plate or card.
    const pf::PaintedGraphic* Backing(const Element& text) const;
    /// The top-most shade over the whole screen painted before an element: that of the card open under it.
    const pf::PaintedGraphic* ShadeUnder(const Element& e) const;
    /// The top-most part of the interface painted at a point, that hides what lies in the world there:
    /// anything the eye reads but what spans most of the screen.
    const pf::PaintedGraphic* InterfaceAt(Vec2 p) const;

private:
    const pf::PaintedGraphic* HolderOf(const pf::PaintedGraphic& text) const;
    bool Covers(const pf::PaintedGraphic& p) const;
    bool IsShade(const pf::PaintedGraphic& p) const;
    Element WithHiders(Element e) const;

    std::vector<pf::PaintedGraphic> painted_;
    std::vector<const pf::PaintedGraphic*> hiders_, covers_;
    std::vector<Element> texts_, widgets_, controls_;
    std::vector<WorldObject> pointedAt_;
    std::vector<pf::UiSystem::TouchTarget> touch_;
    Rect view_;
};

} // namespace delvari::testing
