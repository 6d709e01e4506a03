#include "session/pickups/GemActivator.h"

#include "platform/core/ClassState.h"
#include "platform/core/World.h"

#include <glm/geometric.hpp>
#include <stdexcept>

namespace delvari {

float GemActivator::enterRadius = defaultEnterRadius;
float GemActivator::exitRadius = defaultExitRadius;

namespace {
const bool classState = pf::ClassState::Register([] {
    GemActivator::enterRadius = GemActivator::defaultEnterRadius;
    GemActivator::exitRadius = GemActivator::defaultExitRadius;
});
} // namespace

void GemActivator::Awake() {
    (void)classState;
    // Both loops have a pickaxe and use the same gems: a gem watches the one in its own stage, also while
    // the other stage runs.
    for (pf::Object* pickaxe : world().FindAllWithTagIncludingSuspended("pickaxe"))
        if (&pickaxe->stage() == &object().stage()) pickaxeT = pickaxe;
    if (!pickaxeT) throw std::logic_error("A gem was made in a stage without a pickaxe: " + object().name);
    Apply();
}

void GemActivator::Update() {
    // The wider exit keeps a gem at the edge from flickering.
    const bool within = PickaxeWithin(gemVisible ? exitRadius : enterRadius);
    if (within == gemVisible) return;
    gemVisible = within;
    Apply();
}

bool GemActivator::PickaxeWithin(float radius) const {
    const pf::Vec3 apart = pickaxeT->position() - object().position();
    return glm::dot(apart, apart) <= radius * radius;
}

void GemActivator::Apply() {
    spriteGem->SetActive(gemVisible);
    spriteQuestionMark->SetActive(!gemVisible);
}

} // namespace delvari
