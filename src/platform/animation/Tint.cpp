#include "platform/animation/Tint.h"

#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <vector>

namespace pf {
namespace {

struct Kind {
    std::type_index type;
    bool (*match)(Component&);
    std::unique_ptr<Tint::Access> access; ///< Held apart so tints keep pointing at it as kinds are added.
};

std::vector<Kind>& Kinds() {
    static std::vector<Kind> kinds;
    return kinds;
}

} // namespace

// Sprites are known from the start: this module draws on the renderer anyway.
const bool spritesKnown = (Tint::Register<SpriteRenderer>(&SpriteRenderer::color), true);

void Tint::Add(std::type_index type, Match match, Access access) {
    auto& kinds = Kinds();
    auto known = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.type == type; });
    if (known != kinds.end()) {
        *known->access = std::move(access);
        return;
    }
    kinds.push_back({type, match, std::make_unique<Access>(std::move(access))});
}

Tint Tint::Of(Object& object) {
    for (auto& component : object.components())
        for (auto& kind : Kinds())
            if (kind.match(*component)) return Tint(*component, *kind.access);
    return {};
}

Color Tint::Get() const {
    Component* c = component_.get();
    return c && access_ ? access_->get(*c) : Color{};
}

void Tint::Set(Color color) const {
    if (Component* c = component_.get(); c && access_) access_->set(*c, color);
}

void Tint::SetAlpha(float alpha) const { Set(Get().WithAlpha(alpha)); }

} // namespace pf
