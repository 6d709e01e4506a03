#pragma once
#include "platform/core/Component.h"

#include <string>

namespace pf {
class Image;
}

namespace delvari::classic {

class GemCollectionTracker;

/// One gem's icon on the game-over panel.
class GemSlot : public pf::Component {
public:
    PF_NEEDS(icon)
    pf::Ref<pf::Image> icon;

    void Set(const std::string& sprite);
};

/// Lays out the run's gems on the game-over panel as it opens: one icon a gem, rarest first, one after
/// another.
class GameOverGemsDisplay : public pf::Component {
public:
    PF_NEEDS(gemTracker, content, gemSlotsContainer)
    pf::Ref<GemCollectionTracker> gemTracker;
    pf::Ref<pf::Object> content;
    std::string slotPrefab; ///< A template carrying a `GemSlot`.
    float revealDelay = 0.1f;
    pf::Ref<pf::Object> gemSlotsContainer;

    void ClearGemSlots();

    void OnEnable() override;

private:
    pf::Routine Reveal();
    pf::RoutineHandle layout_;
};

} // namespace delvari::classic
