#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/physics/Layers.h"

#include <string>

namespace pf {
class Rigidbody;
struct Collision;
} // namespace pf

namespace delvari {

class BrkCollisionHandler;

/// Counts mining hits and stamps the ground where they land. A touch of ground counts only once the
/// pickaxe has turned far enough since the last hit and the cooldown is over.
class BrkImpactSpawner : public pf::Component {
public:
    PF_NEEDS(r)
    pf::Ref<pf::Rigidbody> r;                ///< The pickaxe's body, which a hit stops turning.
    int hitsCount = 0;                       ///< Hits not yet charged as health loss.
    int statHits = 0;                        ///< Hits not yet added to the statistics.
    float cumulativeRotation = 0;            ///< Degrees turned since the last counted hit.
    float cumulativeRotation_threshold = 50; ///< Degrees to turn between two hits.
    int rotatingDirection = 1;               ///< +1 or -1, flipped on every counted hit.
    pf::LayerMask mask;                      ///< Layers whose contacts count.
    float delay = 1;                         ///< Cooldown in seconds after a counted hit.
    std::string prefab;                      ///< The mining-hit template.
    float offset = 0.1f;                     ///< How far behind the contact surface the hit object goes.
    pf::Event<> onImpact;                    ///< After each counted hit.
    float cooldown = 0;                      ///< Seconds before another hit can count.

    void OnEnable() override;
    void Update() override;

    /// Counts at most one hit of a collision enter of the pickaxe.
    void OnCollision(const pf::Collision& collision);

private:
    /// Only the head's polygons strike; the core circle never counts.
    bool StruckWithHead(const pf::Collision& collision) const;
    void CountHit(const pf::Collision& collision, pf::Vec2 point);

    pf::Ref<BrkCollisionHandler> cachedCollisionHandler;
    bool subscribed_ = false;
};

} // namespace delvari
