#pragma once
#include "platform/core/Component.h"

#include <cstdint>
#include <string_view>

namespace delvari {

/// What a pickup is worth: its rarity, its coin value and its size.
class GemValueContainer : public pf::Component {
public:
    static constexpr std::int64_t _valueConstant = 100;
    static constexpr std::int64_t collectedValue = -1;

    int _rarityPool = 1;      ///< 1 "Common" to 8 "Supreme".
    std::int64_t _value = -1; ///< Coins; -1 once collected.
    float _size = -1;         ///< Size multiplier.

    /// Only a pickup that is still worth something can be taken.
    bool collectable() const { return _value > 0; }

    /// "Common" to "Supreme"; "Whoops" for anything else.
    static std::string_view RarityName(int rarityPool);
    /// "Small" up to 0.8, "Medium" up to 1.2, "Large" up to 1.6, "Extra Large" up to 2.2, "Whoops" above.
    static std::string_view SizeName(float size);
};

} // namespace delvari
