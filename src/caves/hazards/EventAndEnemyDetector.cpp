/*
 * Turns contact between the pickaxe and a hazard into lost health, a pop-up and a spell of
 * immunity. A trigger entry first tries to disarm the hazard, then records the collider in
 * `touching_` and tests it for damage. FixedUpdate repeats that test for the recorded colliders,
 * so staying inside a hazard hurts again once `immune` drops. The tests read state kept by the
 * hazards themselves, such as `mustBeDestroyed` and the orb's full size.
 */
#include "caves/hazards/EventAndEnemyDetector.h"

#include "caves/hazards/FallingHazards.h"
#include "caves/hazards/LaserHazards.h"
#include "classic/GameManager.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "session/hud/NotificationManager.h"
#include "session/settings/SoundMusicHandler.h"

#include <algorithm>
#include <cmath>

using delvari::classic::GameManager;

namespace delvari {
namespace {

/// What one kind of hazard costs: health taken, seconds the pop-up stays and seconds of immunity.
struct Harm {
    const char* tag;
    int amount;
    float popUp, immune;
};

// In the order they are tested; "caveEvent_laser" is a shot, the radial laser's beams are tested apart.
constexpr Harm boulder{"caveEvent_boulder", 10, 2.5f, 2.5f}, sandstorm{"caveEvent_sandstorm", 5, 0.5f, 0.5f},
    shot{"caveEvent_laser", 15, 2.5f, 2.5f}, orb{"caveEvent_alienOrb", 15, 2.5f, 2.5f},
    icicle{"caveEvent_icycle", 15, 2.5f, 2.5f}, beam{"caveEvent_radialLaser", 15, 2.5f, 2.5f},
    badGem{"caveEvent_showerGem", 15, 2.5f, 2.5f}, cloud{"caveEvent_cloud", 5, 1.5f, 4.5f},
    shard{"caveEvent_shard", 10, 2, 2}, toxic{"caveEvent_toxicCrystal", 5, 2, 2},
    miniTnt{"caveEvent_miniTNT", 15, 2, 1}, bee{"caveEvent_bee", 15, 2.5f, 2.5f};

constexpr const char* hazardTagPrefix = "caveEvent_";

// A missing component counts as unarmed, so a tag without its rule does no harm.
template <class T> bool Armed(const pf::Object& hazard) {
    const auto* rule = hazard.Get<T>();
    return rule && !rule->mustBeDestroyed;
}

} // namespace

void EventAndEnemyDetector::Inflict(int amount, float popUpSeconds) {
    // Health stops at zero: with 10 left, a harm of 15 gives 0, not -5.
    GameManager::health =
        GameManager::health >= static_cast<float>(amount) ? GameManager::health - amount : 0;
    // The amount becomes part of the notification's name, so 10 asks for "Minus10".
    notifications->ShowNotification("Minus" + std::to_string(amount), std::nullopt, pickaxe->position(),
                                    popUpSeconds);
}

pf::Routine EventAndEnemyDetector::BeImmuneForXSeconds(float seconds) {
    immune = true;
    co_await pf::Seconds(seconds);
    immune = false;
}

void EventAndEnemyDetector::Hurt(int amount, float popUpSeconds, float immuneSeconds) {
    Inflict(amount, popUpSeconds);
    StartRoutine(BeImmuneForXSeconds(immuneSeconds));
}

void EventAndEnemyDetector::TestDamage(pf::Collider& other) {
    // FixedUpdate calls this again for lasting contacts; this line keeps those calls free of cost
    // during immunity and outside a run.
    if (immune || !GameManager::ingame) return;
    pf::Object& part = other.object();
    // Colliders sit on children while the hazard's tag and rule sit on the parent, so a collider
    // without a parent cannot be matched.
    pf::Object* root = part.parent();
    if (!root) return;
    auto apply = [&](const Harm& harm, bool matches) {
        if (matches) Hurt(harm.amount, harm.popUp, harm.immune);
    };
    const auto* grown = root->Get<caveEvent_alienOrb>();
    apply(boulder, root->CompareTag(boulder.tag));
    apply(sandstorm, root->CompareTag(sandstorm.tag));
    apply(shot, root->CompareTag(shot.tag));
    // Exact equality works because ScaleUp ends by assigning `defaultScale`. A growing or
    // shrinking orb therefore does no harm.
    apply(orb, root->CompareTag(orb.tag) && grown && root->localScale.x == grown->defaultScale);
    apply(icicle, root->CompareTag(icicle.tag));
    // Here the tag is on the touched part, which tells a beam from the gem in the middle.
    apply(beam, part.CompareTag(beam.tag) && Armed<caveEvent_radialLaser>(*root));
    const auto* gem = root->Get<caveEvent_showerGem>();
    apply(badGem, root->CompareTag(badGem.tag) && gem && gem->isBad);
    apply(cloud, root->CompareTag(cloud.tag) && Armed<caveEvent_cloud>(*root));
    apply(shard, root->CompareTag(shard.tag));
    apply(toxic, root->CompareTag(toxic.tag));
    // ExplosionHappening raises the flag that Armed reads, so a TNT still overlapping while it
    // shrinks does not explode again.
    if (root->CompareTag(miniTnt.tag) && Armed<caveEvent_miniTNT>(*root)) {
        Hurt(miniTnt.amount, miniTnt.popUp, miniTnt.immune);
        world().Instantiate(explosionPrefab, part.position(), 0, stage().root);
        LightHaptic(world());
        root->Get<caveEvent_miniTNT>()->ExplosionHappening();
    }
    apply(bee, root->CompareTag(bee.tag));
}

void EventAndEnemyDetector::Disarm(pf::Object& part) {
    // The gem itself disarms; the beams around a radial one only hurt.
    pf::Object* root = part.parent();
    if (!root || root->Child(0) != &part) return;
    pf::Object& hazard = *root;
    // This emitter's ScaleDownAndDisable has no check of its own, so the flag is tested here; the
    // radial one below tests it itself.
    if (hazard.CompareTag("caveEvent_laserGem"))
        if (auto* emitter = hazard.Get<caveEvent_laser>(); emitter && !emitter->mustBeDestroyed)
            emitter->ScaleDownAndDisable();
    if (hazard.CompareTag("caveEvent_radialLaserGem"))
        if (auto* radial = hazard.Get<caveEvent_radialLaser>()) radial->ScaleDownAndDisable();
}

void EventAndEnemyDetector::OnTriggerEnter(pf::Collider& other) {
    Disarm(other.object());
    pf::Object* root = other.object().parent();
    // Searching back from position 0 can match only at the start, so this passes just the tags
    // that begin with the prefix.
    if (!root || root->tag().rfind(hazardTagPrefix, 0) != 0) return;
    // A collider listed twice would be tested twice in each physics step.
    if (std::find(touching_.begin(), touching_.end(), &other) == touching_.end()) touching_.push_back(&other);
    TestDamage(other);
}

void EventAndEnemyDetector::OnTriggerExit(pf::Collider& other) {
    std::erase_if(touching_, [&](const pf::Ref<pf::Collider>& c) { return !c || c.get() == &other; });
}

void EventAndEnemyDetector::FixedUpdate() {
    // Drops hazards that were destroyed or hidden by HideBody, without waiting for an exit event.
    std::erase_if(touching_, [](const pf::Ref<pf::Collider>& c) { return !c || !c->isActiveAndEnabled(); });
    for (std::size_t i = 0; i < touching_.size(); ++i)
        if (auto* other = touching_[i].get()) TestDamage(*other);
}

} // namespace delvari
