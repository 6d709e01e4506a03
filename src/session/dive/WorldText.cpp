#include "session/dive/WorldText.h"

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

namespace delvari {
namespace {

// Laid out at an interface size so the glyphs are sharp, then scaled down into the world.
constexpr float layoutSize = 28;
constexpr float outlineShare = 0.12f;

} // namespace

void WorldText::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    stale_ = true;
}

void WorldText::Draw(pf::DrawList& list) {
    if (text_.empty() || !renderer()) return;
    if (stale_) {
        pf::TextStyle style;
        style.size = layoutSize;
        style.wrap = false;
        style.outlineWidth = layoutSize * outlineShare;
        layout_ = renderer()->font().Layout(text_, style, pf::Vec2(0));
        stale_ = false;
    }
    const float scale = height / layoutSize;
    const pf::Vec2 corner = -layout_.size * 0.5f * scale;
    const pf::Affine placement =
        object().DrawAffine() * pf::Affine::Make(pf::Vec3(corner, 0), 0, pf::Vec2(scale));
    pf::Font::Draw(list, layout_, placement, color, outline);
}

} // namespace delvari
