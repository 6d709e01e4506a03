/*
 * Keeps a list of the objects inside a trigger zone from its enter and exit calls, and searches it
 * by tag for the pickaxe.
 */
#include "session/dive/CheckForObjectsInRadius.h"

#include "platform/physics/Collider.h"

#include <algorithm>

namespace delvari {

bool CheckForObjectsInRadius::IsPickaxeInRadius() const {
    const auto entries = objectsInTrigger;
    return std::any_of(entries.begin(), entries.end(),
                       [](const pf::Ref<pf::Object>& o) { return o && o->CompareTag("pickaxeCollider"); });
}

void CheckForObjectsInRadius::OnTriggerEnter(pf::Collider& other) {
    objectsInTrigger.emplace_back(&other.object());
}

void CheckForObjectsInRadius::OnTriggerExit(pf::Collider& other) {
    const pf::Ref<pf::Object> leaving(&other.object());
    // Removes one entry only, so an object that entered with two colliders still counts as inside
    // until the second has left.
    auto first = std::find(objectsInTrigger.begin(), objectsInTrigger.end(), leaving);
    if (first != objectsInTrigger.end()) objectsInTrigger.erase(first);
}

} // namespace delvari
