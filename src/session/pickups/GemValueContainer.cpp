/*
 * Turns a pickup's rarity number and size multiplier into display names, with a fallback word for
 * values outside the tables.
 */
#include "session/pickups/GemValueContainer.h"

#include <array>

namespace delvari {
namespace {

constexpr std::string_view whoops = "Whoops";
constexpr std::array<std::string_view, 8> rarityNames = {"Common", "Uncommon", "Rare",      "Precious",
                                                         "Epic",   "Elite",    "Legendary", "Supreme"};
struct SizeBand {
    float upTo;
    std::string_view name;
};
// Must stay in ascending order, since SizeName takes the first band that fits: 1.5 passes 0.8 and
// 1.2 and is "Large".
constexpr std::array<SizeBand, 4> sizeBands = {
    {{0.8f, "Small"}, {1.2f, "Medium"}, {1.6f, "Large"}, {2.2f, "Extra Large"}}};

} // namespace

std::string_view GemValueContainer::RarityName(int rarityPool) {
    // Checked before the cast, as rarity 0 would otherwise wrap to a huge index.
    if (rarityPool < 1 || rarityPool > static_cast<int>(rarityNames.size())) return whoops;
    return rarityNames[static_cast<std::size_t>(rarityPool - 1)];
}

std::string_view GemValueContainer::SizeName(float size) {
    for (const auto& band : sizeBands)
        if (size <= band.upTo) return band.name;
    return whoops;
}

} // namespace delvari
