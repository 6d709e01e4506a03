/*
 * Records once, in the constructor, what the interface paints, then answers questions about single
 * points of it: what hides an element there, whether it is seen or pressed, and where two overlap.
 * The constructor's order matters: hiders come first, then texts, whose backings help decide which
 * hiders are covers, then controls, which get both lists. Lists and elements point into painted_,
 * so it must not change afterwards. Searches for the topmost graphic rely on it running from back
 * to front.
 */
#include "look/LookScreen.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace delvari::testing {
namespace {

constexpr float wholeScreen = 0.9f; ///< The share of the screen a card's shade spans.

// Walks from the last painted back, so the first graphic that paints the point is the topmost;
// null means that none does.
const pf::PaintedGraphic* TopAt(const std::vector<const pf::PaintedGraphic*>& over, Vec2 p) {
    for (auto it = over.rbegin(); it != over.rend(); ++it)
        if ((*it)->Paints(p)) return *it;
    return nullptr;
}

} // namespace

bool IsPicture(const pf::PaintedGraphic& p) { return dynamic_cast<const pf::Image*>(p.graphic) != nullptr; }

// A held text takes up its whole plate, so something that touches the plate but not the letters
// still overlaps it.
std::vector<Rect> Element::Extent() const {
    std::vector<Rect> all = ink;
    if (holder) all.push_back(holder->rect);
    return all;
}

std::string Describe(const Element& e) {
    std::string what = e.what;
    for (std::size_t at = what.find('\n'); at != std::string::npos; at = what.find('\n', at))
        what.replace(at, 1, "\\n");
    return fmt::format("{} \"{}\"{} ({})", e.text ? "text" : "control", what,
                       e.holder ? " on its " + e.holder->object->name : "", PathOf(*e.object));
}

LookScreen::LookScreen(pf::World& world) : painted_(pf::PaintedGraphics(world)) {
    const pf::Screen& s = world.screen;
    view_ = {static_cast<float>(s.viewX), static_cast<float>(s.viewY), static_cast<float>(s.viewWidth),
             static_cast<float>(s.viewHeight)};
    for (const pf::PaintedGraphic& p : painted_)
        if (p.hides) hiders_.push_back(&p);
    // covers_ is still empty here because it depends on these texts, so a text's own covers list
    // stays empty and CoverAt finds nothing for it.
    for (const pf::PaintedGraphic& p : painted_)
        if (auto* label = dynamic_cast<pf::Label*>(p.graphic)) {
            texts_.push_back(WithHiders({&p, p.object, pf::GlyphRects(p), true, label->text()}));
            texts_.back().holder = HolderOf(p);
        }
    std::set<const pf::PaintedGraphic*> backings;
    for (const Element& text : texts_)
        backings.insert(Backing(text));
    std::copy_if(hiders_.begin(), hiders_.end(), std::back_inserter(covers_),
                 [&](const pf::PaintedGraphic* h) { return backings.count(h) || Covers(*h); });
    for (const pf::ShownControl& shown : pf::ShownControls(world)) {
        // The first graphic of the widget is its lowest, so its order decides what counts as lying
        // over the control.
        auto first = std::find_if(painted_.begin(), painted_.end(),
                                  [&](const pf::PaintedGraphic& p) { return p.widget == shown.object; });
        if (first == painted_.end()) continue; // paints nothing
        Element control = WithHiders({&*first, shown.object, {shown.rect}, false, shown.name});
        control.interactable = shown.interactable;
        if (!shown.object->Get<pf::RectMask>()) widgets_.push_back(control);
        controls_.push_back(control);
    }
    if (const pf::UiSystem* ui = pf::UiSystem::Of(world)) touch_ = ui->TouchTargets();
    // While a shade is up, pointedAt_ is not filled in.
    if (std::none_of(hiders_.begin(), hiders_.end(),
                     [this](const pf::PaintedGraphic* h) { return IsShade(*h); }))
        pointedAt_ = PointedAt(world);
}

/// The picture a text stands on alone, as a plate or a bubble holds its label: its parent's, when that holds
/// no other text and is no part of a control.
const pf::PaintedGraphic* LookScreen::HolderOf(const pf::PaintedGraphic& text) const {
    const pf::Object* parent = text.object->parent();
    auto holder = std::find_if(painted_.begin(), painted_.end(), [&](const pf::PaintedGraphic& p) {
        return p.object == parent && IsPicture(p) && p.alpha >= plateOpacity;
    });
    if (holder == painted_.end() || holder->partOfControl) return nullptr;
    const auto texts = std::count_if(painted_.begin(), painted_.end(), [&](const pf::PaintedGraphic& p) {
        return dynamic_cast<const pf::Label*>(p.graphic) && IsBelow(*p.object, *parent);
    });
    return texts == 1 ? &*holder : nullptr;
}

/// What lies over a control as a card does: a hider that blocks touches, or one that lets them through but
/// holds or backs words or controls. A hand or a mark over a button points at it.
bool LookScreen::Covers(const pf::PaintedGraphic& p) const {
    if (p.blocksTouches) return true;
    return std::any_of(painted_.begin(), painted_.end(), [&p](const pf::PaintedGraphic& inside) {
        return (dynamic_cast<const pf::Label*>(inside.graphic) || inside.partOfControl) &&
               IsBelow(*inside.object, *p.object);
    });
}

// Keeps what is painted later, belongs to another widget and is not below the element in the tree.
// A button's own label therefore does not hide it.
Element LookScreen::WithHiders(Element e) const {
    const auto over = [&e](const pf::PaintedGraphic* h) {
        return h->order > e.painted->order && h->widget != e.painted->widget &&
               !IsBelow(*h->object, *e.object);
    };
    std::copy_if(hiders_.begin(), hiders_.end(), std::back_inserter(e.hiders), over);
    std::copy_if(covers_.begin(), covers_.end(), std::back_inserter(e.covers), over);
    return e;
}

const pf::PaintedGraphic* LookScreen::HiderAt(const Element& e, Vec2 p) { return TopAt(e.hiders, p); }
const pf::PaintedGraphic* LookScreen::CoverAt(const Element& e, Vec2 p) { return TopAt(e.covers, p); }

bool LookScreen::Seen(const Element& e, Vec2 p) const {
    return view_.Contains(p) && (!e.painted->clip || e.painted->clip->Contains(p)) && !HiderAt(e, p);
}

bool LookScreen::TakesPress(const Element& control, Vec2 p) const {
    const pf::Component* taker = pf::UiSystem::ControlOf(pf::UiSystem::HitTest(touch_, p));
    return taker && &taker->object() == control.object;
}

// Gives nothing for one widget, for a holder with its text, or for extents that do not meet. If
// they meet only where something hides them, the result is a Spread with 0 points, so callers must
// look at the count.
std::optional<Spread> LookScreen::Overlap(const Element& a, const Element& b) const {
    const auto holds = [](const Element& e, const Element& other) {
        return e.holder && (other.object == e.holder->object || IsBelow(*other.object, *e.holder->object));
    };
    if (a.painted->widget == b.painted->widget || holds(a, b) || holds(b, a)) return std::nullopt;
    const std::vector<Rect> extentA = a.Extent(), extentB = b.Extent();
    std::vector<Rect> shared;
    for (const Rect& ra : extentA)
        for (const Rect& rb : extentB)
            if (auto both = Intersection(ra, rb)) shared.push_back(*both);
    if (shared.empty()) return std::nullopt;
    Spread spread;
    // The bounds also take in gaps between the shared rectangles, so each pixel's middle is tested
    // against both extents again.
    ForEachPoint(Bounds(shared), 1, [&](Vec2 p) {
        if (InAny(extentA, p) && InAny(extentB, p) && Seen(a, p) && Seen(b, p)) spread.Add(p, 1);
    });
    return spread;
}

const pf::PaintedGraphic* LookScreen::Backing(const Element& text) const {
    const Rect ink = Bounds(text.ink);
    const pf::PaintedGraphic* under = nullptr;
    // Later matches replace earlier ones, which leaves the topmost picture that holds all of the
    // ink.
    for (const pf::PaintedGraphic& p : painted_)
        if (p.order < text.painted->order && IsPicture(p) && p.alpha >= plateOpacity && Holds(p.rect, ink))
            under = &p;
    return under;
}

bool LookScreen::IsShade(const pf::PaintedGraphic& h) const {
    // A shade darkens what it lies over; a fill that shows nothing through is a screen of its own.
    constexpr float seeThrough = 0.95f;
    auto* image = dynamic_cast<const pf::Image*>(h.graphic);
    const auto covered = Intersection(h.rect, view_);
    // Only the part inside the view counts: on a view of 400 by 800 pixels a fill must cover
    // 288000 of the 320000.
    return h.hides && image && image->sprite.empty() && h.blocksTouches && h.alpha < seeThrough && covered &&
           covered->w * covered->h >= wholeScreen * view_.w * view_.h;
}

const pf::PaintedGraphic* LookScreen::ShadeUnder(const Element& e) const {
    const pf::PaintedGraphic* under = nullptr;
    for (const pf::PaintedGraphic* h : hiders_)
        if (h->order < e.painted->order && IsShade(*h)) under = h;
    return under;
}

// Passes over faint graphics and those of half the view's area or more, so a backdrop or a shade
// does not count as interface in the way.
const pf::PaintedGraphic* LookScreen::InterfaceAt(Vec2 p) const {
    constexpr float readable = 0.3f, mostOfTheScreen = 0.5f;
    for (auto it = painted_.rbegin(); it != painted_.rend(); ++it)
        if (it->Paints(p) && it->alpha >= readable &&
            it->rect.w * it->rect.h < mostOfTheScreen * view_.w * view_.h)
            return &*it;
    return nullptr;
}

} // namespace delvari::testing
