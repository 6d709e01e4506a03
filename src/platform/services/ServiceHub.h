#pragma once
#include "platform/core/World.h"

namespace pf {

struct Services;

/// Lets the world's components reach the device's services, and delivers the answers of the outside
/// services at the start of each frame.
class ServiceHub final : public System {
public:
    explicit ServiceHub(Services& services) : services_(&services) {}
    Services& services() const { return *services_; }
    void OnInput(World&) override;
    static Services* Of(const World& world) {
        auto* hub = world.system<ServiceHub>();
        return hub ? hub->services_ : nullptr;
    }

private:
    Services* services_;
};

} // namespace pf
