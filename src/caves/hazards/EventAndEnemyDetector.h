#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace pf {
class Collider;
}

namespace delvari {

class NotificationManager;

/// On the pickaxe: a hazard it touches during a classic run takes 5, 10 or 15 health, shows the loss at
/// the pickaxe and leaves it immune for a moment. Touching a laser gem disarms it instead.
class EventAndEnemyDetector : public pf::Component {
public:
    PF_NEEDS(notifications, pickaxe)
    pf::Ref<NotificationManager> notifications;
    pf::Ref<pf::Object> pickaxe;
    std::string explosionPrefab = "miniExplosion";
    bool immune = false;

    /// Takes 5, 10 or 15 health and shows it for `immuneForSeconds` (the pop-up's time).
    void Inflict5Health(float immuneForSeconds) { Inflict(5, immuneForSeconds); }
    void Inflict10Health(float immuneForSeconds) { Inflict(10, immuneForSeconds); }
    void Inflict15Health(float immuneForSeconds) { Inflict(15, immuneForSeconds); }
    pf::Routine BeImmuneForXSeconds(float seconds);
    /// The damage test for one collider that overlaps the pickaxe.
    void TestDamage(pf::Collider& other);

    void OnTriggerEnter(pf::Collider& other) override;
    void OnTriggerExit(pf::Collider& other) override;
    void FixedUpdate() override;

private:
    void Inflict(int amount, float popUpSeconds);
    void Hurt(int amount, float popUpSeconds, float immuneSeconds);
    void Disarm(pf::Object& part);

    std::vector<pf::Ref<pf::Collider>> touching_; ///< Hazard colliders that overlap the pickaxe.
};

} // namespace delvari
