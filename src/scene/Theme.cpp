#include "scene/Theme.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "session/coins/PlayOnShow.h"

#include <cmath>

namespace delvari::theme {
namespace {

constexpr float outlineWidth = 2.5f;
constexpr float buttonTextSize = 26;
/// A button's words keep clear of its rounded ends, where the face curves away, and of its lip.
constexpr pf::Vec2 buttonTextInset{20, 8};
constexpr float smallestButtonText =
    14; ///< A long label is set smaller, down to this, to stay on its button.

/// The share of white a colour gives the eye, from 0 for black to 1 for white.
float Lightness(pf::Color c) {
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
constexpr float lightText = 0.25f; ///< Above it a text is light: lilac is not, light lilac and teal are.

pf::Object& Child(pf::Object& parent, const std::string& name) {
    return parent.world().Create(name, &parent);
}

} // namespace

Place At(pf::Vec2 anchor, pf::Vec2 position, pf::Vec2 size) {
    return {anchor, anchor, anchor, position, size};
}
Place Fill(float inset) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }
Place Row(float anchorY, float y, float height, float inset) {
    return {{0, anchorY}, {1, anchorY}, {0.5f, 0.5f}, {0, y}, {-2 * inset, height}};
}

pf::Canvas& MakeCanvas(pf::World& world, pf::Object* parent, const std::string& name) {
    auto& o = world.Create(name, parent);
    o.Add<pf::RectTransform>();
    return o.Add<pf::Canvas>();
}

pf::Object& Node(pf::Object& parent, const std::string& name, const Place& place) {
    auto& o = Child(parent, name);
    auto& rect = o.Add<pf::RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
    return o;
}

pf::Image& Picture(pf::Object& parent, const std::string& name, const std::string& sprite, const Place& place,
                   pf::Color color) {
    auto& image = Node(parent, name, place).Add<pf::Image>();
    image.sprite = sprite;
    image.color = color;
    // A picture keeps its shape; a plain fill, with no picture to keep, fills its rectangle.
    image.preserveAspect = !sprite.empty();
    return image;
}

pf::Image& Frame(pf::Object& parent, const std::string& name, const std::string& sprite, const Place& place,
                 pf::Color color) {
    auto& image = Node(parent, name, place).Add<pf::Image>();
    image.sprite = sprite;
    image.color = color;
    image.type = pf::Image::Type::Sliced;
    return image;
}

pf::Label& Text(pf::Object& parent, const std::string& name, const std::string& text, const Place& place,
                float size, pf::Color color, pf::HAlign align) {
    auto& label = Node(parent, name, place).Add<pf::Label>();
    pf::TextStyle style;
    style.size = size;
    style.color = color;
    style.hAlign = align;
    // Light text carries a dark outline so it reads on rock and on pictures alike; dark text stands on its
    // own, for an outline as dark as its letters only thickens them into a smudge.
    if (Lightness(color) > lightText) {
        style.outlineWidth = outlineWidth;
        style.outlineColor = deep;
    }
    label.SetStyle(style);
    label.SetText(text);
    return label;
}

pf::Button& TextButton(pf::Object& parent, const std::string& name, const std::string& text,
                       const Place& place, ButtonStyle style) {
    const char* sprite = style == ButtonStyle::Primary     ? "ui/button"
                         : style == ButtonStyle::Secondary ? "ui/button_teal"
                                                           : "ui/button_grey";
    auto& frame = Frame(parent, name, sprite, place);
    auto& button = frame.object().Add<pf::Button>();
    button.interactable = style != ButtonStyle::Disabled;
    const Place words{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, -2.f * buttonTextInset};
    auto& label = Text(frame.object(), "Text", text, words, buttonTextSize);
    label.SetColor(cream);
    auto fitted = label.style();
    fitted.minSize = smallestButtonText;
    label.SetStyle(fitted);
    return button;
}

pf::Button& IconButton(pf::Object& parent, const std::string& name, const std::string& icon,
                       const Place& place) {
    auto& frame = Picture(parent, name, "ui/button_round", place);
    Picture(frame.object(), "Icon", icon, Fill(place.size.x * 0.18f)).raycastTarget = false;
    return frame.object().Add<pf::Button>();
}

pf::Label& RibbonTitle(pf::Object& ribbon, const std::string& title, float size) {
    // The face of `ui/header_ribbon` (68 high): from 7 to 49 down from its top, its tails 34 in at each end.
    constexpr float faceTop = 7, faceBottom = 49, ribbonHeight = 68, tails = 34, smallest = 14;
    const Place face{{0, 0},
                     {1, 1},
                     {0.5f, 0.5f},
                     {0, (ribbonHeight - faceTop - faceBottom) / 2},
                     {-2 * tails, faceBottom - faceTop - ribbonHeight}};
    auto& label = Text(ribbon, "Title", title, face, size);
    auto style = label.style();
    style.minSize = smallest;
    label.SetStyle(style);
    return label;
}

pf::Object& ShadedCard(pf::Object& parent, const std::string& name, const std::string& title, pf::Vec2 size,
                       float y, const Ribbon& ribbon) {
    auto& shade = Picture(parent, name, "", Fill(), theme::shade).object();
    auto& card = Frame(shade, "Card", "ui/panel", At({0.5f, 0.5f}, {0, y}, size)).object();
    auto& band = Picture(card, "Ribbon", "ui/header_ribbon", At({0.5f, 1}, {0, 10}, ribbon.size));
    RibbonTitle(band.object(), title, ribbon.textSize);
    return card;
}

pf::Animator& AnimateOnShow(pf::Object& o, pf::AnimationClip clip, const std::string& sound) {
    auto& animator = o.Add<pf::Animator>();
    animator.AddState("show", std::move(clip));
    o.Add<PlayOnShow>().animator = &animator;
    if (!sound.empty()) {
        auto& source = o.Add<pf::AudioSource>();
        source.clip = sound;
        source.playOnAwake = true;
    }
    return animator;
}

void EaseInOnShow(pf::Object& panel, float seconds, float from, const std::string& sound,
                  const std::string& card) {
    pf::AnimationClip clip;
    clip.Add(card, pf::Property::Scale, {{0, from, pf::Ease::OutBack}, {seconds, 1.0f}});
    AnimateOnShow(panel, std::move(clip), sound);
}

pf::Slider& Bar(pf::Object& parent, const std::string& name, const Place& place, pf::Color fill, float max) {
    auto& track = Frame(parent, name, "ui/bar_bg", place);
    track.raycastTarget = false;
    auto& area = Node(track.object(), "Fill Area", Fill(4));
    auto& fillImage = Frame(area, "Fill", "ui/bar_fill", Fill(), fill);
    fillImage.raycastTarget = false;
    auto& slider = track.object().Add<pf::Slider>();
    slider.maxValue = max;
    slider.interactable = false;
    slider.fillRect = fillImage.object().Get<pf::RectTransform>();
    return slider;
}

} // namespace delvari::theme
