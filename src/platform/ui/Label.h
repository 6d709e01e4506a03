#pragma once
#include "platform/render/Text.h"
#include "platform/ui/Graphic.h"

#include <string>

namespace pf {

/// A text on its object's rectangle. It is laid out again only when its text, its shape (size, alignment,
/// wrapping, outline, spacing) or its rectangle's size change; a colour change costs nothing.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const TextStyle& style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetColor(Color color) { style_.color = color; }

    /// The size the laid-out text takes in the current rectangle: its widest line and all its lines.
    Vec2 PreferredSize();
    /// The text as laid out in the current rectangle, in the rectangle's space from its lower left corner;
    /// empty when no font can lay it out.
    const TextLayout& Layout();
    /// How many times the text has been laid out.
    int layoutCount() const { return layouts_; }

    void DrawIn(DrawList& list, const UiNode& node) override;

private:
    /// Lays the text out again if anything it depends on changed; false when no font can.
    bool Refresh(Vec2 box);

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    Vec2 laidOutIn_{-1};
    bool stale_ = true;
    int layouts_ = 0;
};

} // namespace pf
