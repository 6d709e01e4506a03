#pragma once
#include "platform/core/Component.h"

#include <vector>

namespace delvari {

/// A trigger zone that tells whether the pickaxe is inside: the home base's, a checkpoint's.
class CheckForObjectsInRadius : public pf::Component {
public:
    /// Each entry an object whose collider entered and has not yet left; one entering twice is listed twice.
    std::vector<pf::Ref<pf::Object>> objectsInTrigger;

    bool IsPickaxeInRadius() const;

    void OnTriggerEnter(pf::Collider& other) override;
    void OnTriggerExit(pf::Collider& other) override;
    void OnDisable() override { objectsInTrigger.clear(); }
};

} // namespace delvari
