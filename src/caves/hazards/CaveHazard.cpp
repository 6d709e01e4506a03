/*
 * Gives a hazard its sound and its way out: Shrink lowers the scale frame by frame and ends in
 * HideBody, which deactivates children but leaves the root object alone.
 */
#include "caves/hazards/CaveHazard.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace delvari {

void CaveHazard::Announce() {
    if (auto* sound = object().GetInChildren<pf::AudioSource>()) sound->Play();
}

void CaveHazard::HideBody(int children) {
    for (int i = 0; i < children; ++i)
        if (auto* child = object().Child(static_cast<std::size_t>(i))) child->SetActive(false);
}

pf::Routine CaveHazard::Shrink(float rate, bool flagFirst, int children) {
    if (flagFirst) mustBeDestroyed = true;
    while (object().localScale.x > 0) {
        object().localScale -= pf::Vec3(rate * time().deltaTime);
        co_await pf::NextFrame();
    }
    // Callers that pass flagFirst as false have the flag raised here at the latest.
    mustBeDestroyed = true;
    HideBody(children);
}

} // namespace delvari
