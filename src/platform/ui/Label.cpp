/*
 * Lays text out on demand and draws the kept result. The setters only mark the layout stale;
 * DrawIn, Layout and PreferredSize pass the box size to Refresh, which goes to the font when the
 * mark or a new size calls for it. Colours are applied at draw time and so stay out of that test.
 */
#include "platform/ui/Label.h"

#include "platform/ui/Resources.h"

namespace pf {

namespace {

constexpr float leadingShare = 0.35f;
constexpr float shrinkStep = 1;

bool SameShape(const TextStyle& a, const TextStyle& b) {
    return a.size == b.size && a.hAlign == b.hAlign && a.vAlign == b.vAlign && a.wrap == b.wrap &&
           a.outlineWidth == b.outlineWidth && a.lineSpacing == b.lineSpacing && a.minSize == b.minSize;
}

Color Faded(Color c, float alpha) { return c.WithAlpha(c.a * alpha); }

/// Whether laid-out text stays in its box; its lines may stand over by the font's leading, which has no ink.
bool Within(Vec2 text, Vec2 box, float size) {
    // At size 20 the text may stand 7 units taller than the box and still count as fitting.
    return text.x <= box.x && text.y <= box.y + leadingShare * size;
}

} // namespace

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    stale_ = true;
}

void Label::SetStyle(const TextStyle& style) {
    if (!SameShape(style, style_)) stale_ = true;
    style_ = style;
}

void Label::SetFontSize(float size) {
    TextStyle resized = style_;
    resized.size = size;
    SetStyle(resized);
}

Vec2 Label::PreferredSize() { return Refresh(RectFrame::Of(object()).size) ? layout_.size : Vec2(0); }

const TextLayout& Label::Layout() {
    if (!Refresh(RectFrame::Of(object()).size)) layout_ = {};
    return layout_;
}

bool Label::Refresh(Vec2 box) {
    Font* font = UiFont(world());
    if (!font) return false;
    if (!stale_ && box == laidOutIn_) return true;
    layout_ = font->Layout(text_, style_, box);
    // Steps the size down until the text fits or another step would pass the minimum: from 20 with
    // a minimum of 17.5 it tries 19 and 18, then stops. A minimum of 0 turns shrinking off.
    for (TextStyle smaller = style_; style_.minSize > 0 && !Within(layout_.size, box, smaller.size) &&
                                     smaller.size - shrinkStep >= style_.minSize;) {
        smaller.size -= shrinkStep;
        layout_ = font->Layout(text_, smaller, box);
    }
    laidOutIn_ = box;
    stale_ = false;
    ++layouts_;
    return true;
}

void Label::DrawIn(DrawList& list, const UiNode& node) {
    if (text_.empty() || style_.color.a * node.alpha <= 0) return;
    Rect rect = node.frame.rect();
    if (!Refresh(Vec2(rect.w, rect.h))) return;
    // Moves the origin from the pivot to the lower left corner, where layout coordinates start.
    Affine boxCorner = node.frame.placement * Affine::Make(Vec3(rect.min(), 0), 0, Vec2(1));
    Font::Draw(list, layout_, boxCorner, Faded(style_.color, node.alpha),
               Faded(style_.outlineColor, node.alpha));
}

} // namespace pf
