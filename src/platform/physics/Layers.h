#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pf {

constexpr int LayerCount = 32;

/// A layer number as the physics reads it: anything outside 0..31 counts as layer 0.
constexpr int LayerIndex(int layer) { return layer >= 0 && layer < LayerCount ? layer : 0; }

/// A set of layers, one bit each, that a query looks at.
struct LayerMask {
    std::uint32_t bits = ~0u; ///< Every layer unless told otherwise.

    static constexpr LayerMask None() { return {0}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask = None();
        for (int layer : layers)
            mask = mask.With(layer);
        return mask;
    }
    constexpr LayerMask With(int layer) const { return {bits | Bit(layer)}; }
    constexpr LayerMask Without(int layer) const { return {bits & ~Bit(layer)}; }
    constexpr bool Contains(int layer) const { return (bits & Bit(layer)) != 0; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

private:
    static constexpr std::uint32_t Bit(int layer) { return 1u << LayerIndex(layer); }
};

/// Layer names and which layers collide with which. Every pair collides until told otherwise.
class LayerTable {
public:
    LayerTable();

    void Name(int layer, std::string name);
    /// The layer with that name, or -1.
    int FromName(std::string_view name) const;
    const std::string& NameOf(int layer) const { return names_[LayerIndex(layer)]; }
    /// The layers with these names; unknown names add nothing.
    LayerMask MaskOf(std::initializer_list<std::string_view> names) const;

    void SetCollision(int a, int b, bool collide);
    bool Collide(int a, int b) const { return CollisionMask(a).Contains(b); }
    LayerMask CollisionMask(int layer) const { return collides_[LayerIndex(layer)]; }

private:
    std::array<std::string, LayerCount> names_;
    std::array<LayerMask, LayerCount> collides_;
};

} // namespace pf
