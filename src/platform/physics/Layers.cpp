/*
 * Stores layer names and one collision mask for each layer, kept symmetric. Writes to a layer
 * number out of range are ignored.
 */
#include "platform/physics/Layers.h"

#include <algorithm>

namespace pf {

LayerTable::LayerTable() {
    names_[0] = "Default";
    collides_.fill(LayerMask{});
}

void LayerTable::Name(int layer, std::string name) {
    // LayerIndex returns its argument only when that is in range, so 40 becomes 0, differs, and
    // does not rename layer 0.
    if (layer == LayerIndex(layer)) names_[layer] = std::move(name);
}

int LayerTable::FromName(std::string_view name) const {
    // Unnamed layers hold empty strings, which an empty name would match.
    if (name.empty()) return -1;
    auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

LayerMask LayerTable::MaskOf(std::initializer_list<std::string_view> names) const {
    LayerMask mask = LayerMask::None();
    for (auto name : names)
        if (int layer = FromName(name); layer >= 0) mask = mask.With(layer);
    return mask;
}

void LayerTable::SetCollision(int a, int b, bool collide) {
    if (a != LayerIndex(a) || b != LayerIndex(b)) return;
    auto& ra = collides_[a];
    auto& rb = collides_[b];
    // Both rows change together, so that Collide gives the same answer in either order.
    ra = collide ? ra.With(b) : ra.Without(b);
    rb = collide ? rb.With(a) : rb.Without(a);
}

} // namespace pf
