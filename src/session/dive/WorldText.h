#pragma once
#include "platform/render/Drawn.h"
#include "platform/render/Text.h"

#include <string>

namespace delvari {

/// A line of text standing in the world, centred on its object: `height` world units tall.
class WorldText : public pf::DrawnComponent {
public:
    float height = 0.4f;
    pf::Color color = pf::Color::Hex(0xffffff);
    pf::Color outline = pf::Color::Hex(0x2a1b3d);

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);

    void Draw(pf::DrawList& list) override;

private:
    std::string text_;
    pf::TextLayout layout_;
    bool stale_ = true;
};

} // namespace delvari
