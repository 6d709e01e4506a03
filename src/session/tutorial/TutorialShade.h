#pragma once
#include "platform/core/Component.h"

#include <vector>

namespace pf {
class RectTransform;
}

namespace delvari {

/// Darkens the screen over what the tutorial does not talk about: a shade over its targets, a shade
/// around them that leaves them open, or a hand that points down at them. It follows the targets as they
/// move and grow. It sits over the whole canvas; its pieces are its children.
class TutorialShade : public pf::Component {
public:
    PF_NEEDS(targets, pieces)
    enum class Kind { Cover, Focus, Point };
    Kind kind = Kind::Cover;
    std::vector<pf::Ref<pf::Object>> targets;
    /// A cover's and a hand's one piece; an opening's four, around it.
    std::vector<pf::Ref<pf::RectTransform>> pieces;
    float margin = 6;    ///< Canvas units the shade keeps off the targets (or lays over them).
    float bobHeight = 8; ///< How far the hand bobs.
    float bobSpeed = 6;  ///< Radians a second.

    void LateUpdate() override;

private:
    void Place(std::size_t piece, pf::Vec2 min, pf::Vec2 max);
    /// The canvas rectangle its targets take, and the one it shades over them or leaves open about them;
    /// false when none shows.
    bool Around(pf::Vec2& min, pf::Vec2& max, pf::Vec2& lo, pf::Vec2& hi) const;
    /// Whether an opening shade beside it darkens `lo`..`hi` already, all but its margin: a second shade over
    /// it would show as a darker patch.
    bool ShadedAlready(pf::Vec2 lo, pf::Vec2 hi) const;
};

} // namespace delvari
