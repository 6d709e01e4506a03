#include "session/pickups/GemActivator.h"

#include "platform/core/ClassState.h"
#include "platform/core/World.h"

#include <glm/geometric.hpp>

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
    pickaxeT = world().FindWithTag("pickaxe");
    Apply();
}

void GemActivator::Update() {
    if (!pickaxeT) return;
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
    if (spriteGem) spriteGem->SetActive(gemVisible);
    if (spriteQuestionMark) spriteQuestionMark->SetActive(!gemVisible);
}

} // namespace delvari
