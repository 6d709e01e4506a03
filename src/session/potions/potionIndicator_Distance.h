#pragma once
#include "platform/core/Component.h"

namespace pf {
class Label;
class RectTransform;
} // namespace pf

namespace delvari {

class PotionSpawner;

/// Shows on the display how long until the next potion, and moves aside for the double-experience
/// indicator.
class potionIndicator_Distance : public pf::Component {
public:
    PF_NEEDS(doubleXPIndicator)
    static constexpr pf::Vec2 besideDoubleXP{45.2f, 54.19995f}, alone{-1.400024f, 54.19995f};

    /// Both empty on the super mode's badge, which only moves aside with this.
    pf::Ref<PotionSpawner> potionHandler;
    pf::Ref<pf::Label> timeText;
    pf::Ref<pf::Object> doubleXPIndicator;

    void Start() override;
    void Update() override;

private:
    pf::Ref<pf::RectTransform> rect_;
};

} // namespace delvari
