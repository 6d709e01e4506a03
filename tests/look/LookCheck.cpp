#include "look/LookCheck.h"

#include "look/LookScreen.h"
#include "platform/render/Draw.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <span>

namespace delvari::testing {
namespace {

constexpr float boxSlack = 1;      ///< Canvas units a text's letters may stand out of its box.
constexpr int overlapPixels = 6;   ///< Pixels two widgets may share before it shows.
constexpr float sliver = 3;        ///< Pixels across that an overlap must reach: less is a picture's margin.
constexpr float pressStep = 3;     ///< Pixels between the points a control is pressed at.
constexpr int pressPoints = 2;     ///< Points under a card that a control may take.
constexpr float pictureMargin = 6; ///< Pixels deep a picture's box may reach into letters: its clear edge.
constexpr float plateLines = 3.5f; ///< A plate at most this many times its text's height hugs it: a pill.
/// The room a text leaves at either end of its pill, in shares of the width of the pill's rounded end:
/// letters closer than this read as squeezed into the curve.
constexpr float endRoom = 0.55f;
constexpr float unseenShare = 0.1f; ///< The share of a world object that may go under the interface.
constexpr float worldCell = 2;      ///< Pixels between the points a world object is sampled at.
/// The least share of the screen a card spans, and the share past which a picture is a screen of its own.
constexpr float cardShare = 0.25f, wholeScreen = 0.9f;

/// A bar's fill, which the bar's text stands on wherever it has come to.
bool IsGauge(const pf::PaintedGraphic& p) { return p.widget && p.widget->Get<pf::Slider>(); }

template <class T, class Name> std::string Joined(const std::vector<T>& items, Name name) {
    std::string all;
    for (const T& item : items)
        all += (all.empty() ? "" : ", ") + name(item);
    return all;
}

/// Texts or controls named in one line, with the part of the tree they share.
std::string Names(const std::vector<const Element*>& elements) {
    if (elements.size() == 1) return Describe(*elements.front());
    std::vector<const pf::Object*> objects;
    for (const Element* e : elements)
        objects.push_back(e->object);
    const bool texts = elements.front()->text;
    const auto name = [texts](const Element* e) {
        std::string what = e->what;
        std::replace(what.begin(), what.end(), '\n', ' ');
        return texts ? "\"" + what + "\"" : what;
    };
    return fmt::format("{} {} (in {})", texts ? "texts" : "controls", Joined(elements, name),
                       PathOf(CommonAncestor(objects)));
}

class LookCheck {
public:
    explicit LookCheck(pf::World& world) : screen_(world) {}

    std::vector<LookFault> Run() {
        std::map<const pf::PaintedGraphic*, std::vector<const Element*>> onCut;
        for (const Element& text : screen_.texts()) {
            CheckFit(text);
            CheckWhole(text);
            if (const pf::PaintedGraphic* backing = CheckEdges(text)) onCut[backing].push_back(&text);
            CheckOverlaps(text);
            CheckOwnPictures(text);
            CheckPlateEnds(text);
        }
        for (const auto& [backing, texts] : onCut)
            ReportCutBacking(*backing, texts);
        for (const Element& control : screen_.controls())
            CheckPresses(control);
        ReportPresses();
        for (const pf::PaintedGraphic* card : screen_.covers())
            if (IsCard(*card)) CheckBeside(*card);
        for (const WorldObject& object : screen_.pointedAt())
            CheckInClear(object);
        return std::move(faults_);
    }

private:
    void Fault(std::string key, std::string message) {
        faults_.push_back({std::move(key), std::move(message)});
    }

    /// Its letters within its box, no word broken for want of width, and room for every line it wraps onto.
    void CheckFit(const Element& text) {
        if (std::none_of(text.ink.begin(), text.ink.end(),
                         [&](const Rect& r) { return screen_.Seen(text, r.center()); }))
            return;
        const pf::TextLayout& layout = static_cast<pf::Label*>(text.painted->graphic)->Layout();
        const Vec2 box = pf::RectFrame::Of(*text.object).size;
        Vec2 lo(INFINITY), hi(-INFINITY);
        for (const auto& glyph : layout.glyphs)
            if (!glyph.outline) lo = glm::min(lo, glyph.min), hi = glm::max(hi, glyph.max);
        std::vector<std::string> why;
        if (const Vec2 spill = glm::max(Vec2(0) - lo, hi - box); spill.x > boxSlack || spill.y > boxSlack)
            why.push_back(fmt::format("its letters take {:.0f} x {:.0f} from ({:.0f}, {:.0f})", hi.x - lo.x,
                                      hi.y - lo.y, lo.x, lo.y));
        const int paragraphs = 1 + static_cast<int>(std::count(text.what.begin(), text.what.end(), '\n'));
        if (layout.lines > paragraphs && layout.size.y > box.y + boxSlack)
            why.push_back(fmt::format("it wraps onto {} lines, {:.0f} high", layout.lines, layout.size.y));
        if (layout.brokeWord) why.push_back("it breaks a word");
        if (why.empty()) return;
        Fault("fit " + PathOf(*text.object),
              fmt::format("{} does not fit its box of {:.0f} x {:.0f} canvas units: {}; at {}",
                          Describe(text), box.x, box.y, Joined(why, [](const std::string& w) { return w; }),
                          Where(text.painted->rect)));
    }

    /// A text is seen whole or not at all: a picture of another widget painted over some of its letters cuts
    /// it, and one over all of them while the plate it stands on still shows leaves a plate with no words.
    void CheckWhole(const Element& text) {
        constexpr float cell = 2;
        constexpr int cells = overlapPixels / static_cast<int>(cell * cell) + 1;
        const pf::PaintedGraphic* over = nullptr;
        const auto sample = [&](const std::vector<Rect>& parts, Spread& seen, Spread& hidden) {
            for (const Rect& part : parts)
                ForEachPoint(part, cell, [&](Vec2 p) {
                    if (!screen_.view().Contains(p) ||
                        (text.painted->clip && !text.painted->clip->Contains(p)))
                        return;
                    if (const pf::PaintedGraphic* hider = LookScreen::HiderAt(text, p))
                        hidden.Add(p, cell), over = hider;
                    else
                        seen.Add(p, cell);
                });
        };
        Spread seen, hidden;
        sample(text.ink, seen, hidden);
        if (hidden.points < cells || hidden.rect().w < sliver || hidden.rect().h < sliver) return;
        if (seen.points >= cells) {
            Fault(fmt::format("covered {} {}", PathOf(*text.object), PathOf(*over->object)),
                  fmt::format("{} is cut by {}, painted over some of its letters at {}", Describe(text),
                              PathOf(*over->object), Where(hidden.rect())));
            return;
        }
        Spread plateSeen, plateHidden;
        if (text.holder) sample({text.holder->rect}, plateSeen, plateHidden);
        if (plateSeen.points >= cells && plateHidden.points >= cells)
            Fault(
                fmt::format("covered {} {}", PathOf(*text.object), PathOf(*over->object)),
                fmt::format("{} is hidden by {}, painted over its letters, while some of its {} still shows "
                            "at {}",
                            Describe(text), PathOf(*over->object), text.holder->object->name,
                            Where(plateSeen.rect())));
    }

    /// The pictures of a text's own widget, its icon or the rest of its card, leave its letters alone,
    /// whether painted over or under them; only the plate or the card it stands on may lie under them all.
    void CheckOwnPictures(const Element& text) {
        const pf::Object* group = text.object->parent();
        if (!group) return;
        const Rect ink = Bounds(text.ink);
        const Rect shown = Intersection(ink, screen_.view()).value_or(ink);
        for (const pf::PaintedGraphic& picture : screen_.painted()) {
            const bool own = picture.widget == text.painted->widget ||
                             (!picture.partOfControl && IsBelow(*picture.object, *group));
            // A picture across the letters is their backdrop, as a gauge's fill is; one beside them is not.
            if (!own || !IsPicture(picture) || picture.alpha < plateOpacity || IsGauge(picture) ||
                IsBelow(*text.object, *picture.object) || Holds(picture.rect, shown) ||
                ink.Contains(picture.rect.center()))
                continue;
            Spread shared;
            for (const Rect& letter : text.ink)
                if (auto both = Intersection(letter, picture.rect))
                    ForEachPoint(*both, 1, [&](Vec2 p) {
                        const pf::PaintedGraphic* hider = LookScreen::HiderAt(text, p);
                        if (picture.Paints(p) && screen_.view().Contains(p) && (!hider || hider == &picture))
                            shared.Add(p, 1);
                    });
            if (shared.rect().w < pictureMargin || shared.rect().h < pictureMargin) continue;
            Fault(fmt::format("own picture {} {}", PathOf(*text.object), PathOf(*picture.object)),
                  fmt::format("{} has its own {} painted {} its letters: {} px of them at {}", Describe(text),
                              PathOf(*picture.object), picture.order > text.painted->order ? "over" : "under",
                              shared.points, Where(shared.rect())));
        }
    }

    /// A text on a pill or a button keeps clear of its rounded ends.
    void CheckPlateEnds(const Element& text) {
        const pf::PaintedGraphic* plate = screen_.Backing(text);
        auto* image = plate ? dynamic_cast<pf::Image*>(plate->graphic) : nullptr;
        if (!image || image->type != pf::Image::Type::Sliced || IsGauge(*plate) || text.ink.empty()) return;
        const pf::Sprite* picture = image->Resolve();
        const Rect ink = Bounds(text.ink);
        if (!picture || plate->rect.h > plateLines * ink.h) return; // a card or a panel, not a pill
        const float scale = plate->rect.w / pf::RectFrame::Of(*plate->object).size.x;
        const float end = std::min(std::min(picture->border.x, picture->border.z) * image->sliceScale * scale,
                                   plate->rect.h / 2);
        const float room = std::min(ink.x - plate->rect.x, plate->rect.max().x - ink.max().x);
        if (room >= endRoom * end) return;
        Fault("ends " + PathOf(*text.object),
              fmt::format(
                  "{} comes within {:.0f} px of an end of its {}, whose rounded ends are {:.0f} px wide: "
                  "its letters at {}, the plate at {}",
                  Describe(text), room, PathOf(*plate->object), end, Where(ink), Where(plate->rect)));
    }

    /// What the rules send the player to, the pickaxe or a step's target, lies in the clear part of the
    /// screen: in view, and under none of the interface.
    void CheckInClear(const WorldObject& object) {
        int points = 0, outside = 0;
        std::map<std::string, Spread> under;
        ForEachPoint(object.rect, worldCell, [&](Vec2 p) {
            ++points;
            if (!screen_.view().Contains(p)) return void(++outside);
            if (const pf::PaintedGraphic* over = screen_.InterfaceAt(p))
                under[PathOf(*over->widget)].Add(p, worldCell);
        });
        if (points == 0) return;
        if (outside > unseenShare * points)
            Fault("out of view " + object.name,
                  fmt::format("{} lies {:.0f} % outside the view, at {}", object.name,
                              100.0f * outside / points, Where(object.rect)));
        for (const auto& [widget, where] : under)
            if (where.points > unseenShare * points)
                Fault(fmt::format("under {} {}", widget, object.name),
                      fmt::format("{} goes {:.0f} % under {}, at {}; it lies at {}", object.name,
                                  100.0f * where.points / points, widget, Where(where.rect()),
                                  Where(object.rect)));
    }

    /// Neither the text nor what it stands on runs past the screen's edge; what a scroll view clips away or
    /// lies wholly off the screen is not shown at all. Answers what the text stands on when the edge cuts
    /// that instead.
    const pf::PaintedGraphic* CheckEdges(const Element& text) {
        if (text.ink.empty()) return nullptr;
        std::optional<Rect> shown = Bounds(text.ink);
        if (text.painted->clip) shown = Intersection(*shown, *text.painted->clip);
        if (!shown || !Intersection(*shown, screen_.view())) return nullptr;
        if (auto edge = PastEdge(*shown, screen_.view())) {
            Fault("cut " + PathOf(*text.object),
                  fmt::format(
                      "{} is cut by the screen's {} edge: {:.0f} px of it lie outside, its letters at {}",
                      Describe(text), edge->side, edge->pixels, Where(*shown)));
            return nullptr;
        }
        const pf::PaintedGraphic* under = screen_.Backing(text);
        return under && PastEdge(under->rect, screen_.view()) ? under : nullptr;
    }

    void ReportCutBacking(const pf::PaintedGraphic& backing, const std::vector<const Element*>& texts) {
        const Edge edge = *PastEdge(backing.rect, screen_.view());
        Fault("cut backing " + PathOf(*backing.object),
              fmt::format("{} {} on {}, which the screen's {} edge cuts by {:.0f} px: it lies at {}",
                          Joined(texts, [](const Element* t) { return Describe(*t); }),
                          texts.size() > 1 ? "stand" : "stands", PathOf(*backing.object), edge.side,
                          edge.pixels, Where(backing.rect)));
    }

    /// Where two widgets share pixels that nothing hides, more than a sliver along an edge.
    std::optional<Spread> Overlap(const Element& a, const Element& b) const {
        auto shared = screen_.Overlap(a, b);
        if (!shared || shared->points < overlapPixels || shared->rect().w < sliver ||
            shared->rect().h < sliver)
            return std::nullopt;
        return shared;
    }

    /// The later texts and the controls a text overlaps, each kind in one fault.
    void CheckOverlaps(const Element& text) {
        const auto& texts = screen_.texts();
        ReportOverlaps(text, "texts", {texts.begin() + (&text - texts.data()) + 1, texts.end()});
        ReportOverlaps(text, "controls", screen_.widgets());
    }

    void ReportOverlaps(const Element& text, const char* kind, std::span<const Element> others) {
        std::vector<const Element*> overlapped;
        Spread all;
        for (const Element& other : others)
            if (auto shared = Overlap(text, other)) {
                overlapped.push_back(&other);
                all.Add(*shared);
            }
        if (overlapped.empty()) return;
        Fault(fmt::format("overlaps {} {}", kind, PathOf(*text.object)),
              fmt::format("{} overlaps {}: {} px of them at {}", Describe(text), Names(overlapped),
                          all.points, Where(all.rect())));
    }

    enum class Press { Under, Beneath, OverShade };
    /// Controls that take presses wrongly, by what they are under or over: one fault for each.
    struct Pressed {
        std::vector<const Element*> controls;
        Spread where;
    };

    /// A control that a card hides in part lies beneath it: it must take no presses, neither where it is
    /// hidden nor where it still shows. One painted over the shade of an open card that it is no part of
    /// stays lit and live while the card is open.
    void CheckPresses(const Element& control) {
        if (!control.interactable) return; // a press on it does nothing a player could mistake
        Rect area = control.ink.front();
        if (control.painted->clip) area = Intersection(area, *control.painted->clip).value_or(Rect{});
        area = Intersection(area, screen_.view()).value_or(Rect{});
        Spread hidden, pressedHidden, pressedShown;
        const pf::PaintedGraphic* card = nullptr;
        ForEachPoint(area, pressStep, [&](Vec2 p) {
            const pf::PaintedGraphic* cover = LookScreen::CoverAt(control, p);
            if (cover) hidden.Add(p, pressStep), card = cover;
            if (screen_.TakesPress(control, p)) (cover ? pressedHidden : pressedShown).Add(p, pressStep);
        });
        const auto add = [&](Press how, const pf::PaintedGraphic* over, const Spread& where) {
            Pressed& group = pressed_[{how, PathOf(*over->object)}];
            group.controls.push_back(&control);
            group.where.Add(where);
        };
        // Along a card's edge, a row or a column of points is its margin.
        const auto spans = [](const Spread& s) {
            return s.points >= pressPoints && s.rect().w > pressStep && s.rect().h > pressStep;
        };
        if (spans(pressedHidden)) return add(Press::Under, card, pressedHidden);
        if (pressedShown.points < pressPoints) return;
        if (spans(hidden)) return add(Press::Beneath, card, hidden);
        const pf::PaintedGraphic* shade = screen_.ShadeUnder(control);
        if (shade && !IsBelow(*control.object, *shade->object)) add(Press::OverShade, shade, pressedShown);
    }

    void ReportPresses() {
        for (const auto& [how, group] : pressed_) {
            const bool one = group.controls.size() == 1;
            const std::string names = Names(group.controls), &path = how.second;
            const char* takes = one ? "takes" : "take";
            switch (how.first) {
            case Press::Under:
                Fault("press " + path,
                      fmt::format("{} {} presses under {}, which is painted over {}: at {}", names, takes,
                                  path, one ? "it" : "them", Where(group.where.rect())));
                break;
            case Press::Beneath:
                Fault("beneath " + path,
                      fmt::format("{} {} partly beneath {}, hidden at {}, and still {} presses", names,
                                  one ? "lies" : "lie", path, Where(group.where.rect()), takes));
                break;
            case Press::OverShade:
                Fault("over " + path,
                      fmt::format("{} {} painted over the shade of {}, an open card {} no part of, and {} "
                                  "presses at {}",
                                  names, one ? "is" : "are", path, one ? "it is" : "they are", takes,
                                  Where(group.where.rect())));
                break;
            }
        }
    }

    /// A card: a picture that takes the presses on it, holds words or controls and spans a good part of the
    /// screen, but not all of it.
    bool IsCard(const pf::PaintedGraphic& p) const {
        const auto shown = Intersection(p.rect, screen_.view());
        const float area = shown ? shown->w * shown->h : 0, screen = screen_.view().w * screen_.view().h;
        if (!IsPicture(p) || !p.blocksTouches || p.partOfControl || area < cardShare * screen ||
            area >= wholeScreen * screen)
            return false;
        // A piece of a shade about a hole, that leaves a control lit to be pressed, holds nothing.
        return std::any_of(screen_.painted().begin(), screen_.painted().end(),
                           [&p](const pf::PaintedGraphic& in) {
                               return (dynamic_cast<const pf::Label*>(in.graphic) || in.partOfControl) &&
                                      IsBelow(*in.object, *p.object);
                           });
    }
    /// A picture that points at a control: a hand or a mark laid on it, no part of it, that holds nothing.
    bool PointedAt(const Element& control) const {
        return std::any_of(
            screen_.painted().begin(), screen_.painted().end(), [&](const pf::PaintedGraphic& p) {
                return IsPicture(p) && p.widget != control.object && !p.blocksTouches &&
                       p.order > control.painted->order && !IsBelow(*p.object, *control.object) &&
                       Intersection(p.rect, control.ink.front()) &&
                       std::find(screen_.covers().begin(), screen_.covers().end(), &p) ==
                           screen_.covers().end();
            });
    }
    /// While a card is up, the controls of its canvas beside it, no part of it, take no presses: a player
    /// reads the card as what the screen is for now.
    void CheckBeside(const pf::PaintedGraphic& card) {
        const pf::Canvas* canvas = pf::Canvas::Above(*card.object);
        std::vector<const Element*> beside;
        Spread where;
        for (const Element& control : screen_.widgets()) {
            if (!control.interactable || pf::Canvas::Above(*control.object) != canvas ||
                IsBelow(*control.object, *card.object) || IsBelow(*card.object, *control.object) ||
                PointedAt(control) || screen_.ShadeUnder(control)) // lit over the card's shade: told as such
                continue;
            // The part of it that lies beside the card, as the player sees and presses it.
            Spread pressed;
            ForEachPoint(control.ink.front(), pressStep, [&](Vec2 p) {
                if (!card.rect.Contains(p) && screen_.Seen(control, p) && screen_.TakesPress(control, p))
                    pressed.Add(p, pressStep);
            });
            if (pressed.points < pressPoints) continue;
            beside.push_back(&control);
            where.Add(pressed);
        }
        if (beside.empty()) return;
        Fault("beside " + PathOf(*card.object),
              fmt::format("{} {} beside the card {}, which is up, and {} presses at {}", Names(beside),
                          beside.size() > 1 ? "show" : "shows", PathOf(*card.object),
                          beside.size() > 1 ? "take" : "takes", Where(where.rect())));
    }

    LookScreen screen_;
    std::map<std::pair<Press, std::string>, Pressed>
        pressed_; ///< By what and the path of what it lies under.
    std::vector<LookFault> faults_;
};

} // namespace

std::vector<LookFault> LookFaults(pf::World& world) { return LookCheck(world).Run(); }

} // namespace delvari::testing
