#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pf {
class World;
}

namespace delvari {

/// The pickup templates the gem spawner draws from, by name.
struct GemTemplates {
    std::vector<std::vector<std::string>> pools; ///< Pool k holds the gems of rarity k + 1.
    std::vector<std::string> all;                ///< Everything a saved record may name.
    std::vector<std::string> clusters;           ///< Coin clusters; the third is the tutorial's.
    std::string flyingCoin;                      ///< The coin that flies to the pocket.
    std::string finalGem;                        ///< The last cave's prize.
};

/// A gem's coin value by its rarity, 1 to 8.
std::int64_t GemValue(int rarity);

/// Registers the 24 gems, the cluster coins and their clusters, the flying coin and the final gem.
GemTemplates RegisterGemTemplates(pf::World& world);

} // namespace delvari
