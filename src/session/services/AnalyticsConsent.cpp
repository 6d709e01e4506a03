#include "session/services/AnalyticsConsent.h"

#include "platform/core/World.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/Services.h"
#include "platform/storage/Storage.h"
#include "save/SaveFileHandler.h"

namespace delvari {
namespace {

/// The save hub's files where there is one, so that the flag shares their disk.
template <class Use> auto WithStorage(pf::World& world, Use use) {
    if (auto* hub = world.FindComponent<SaveFileHandler>()) return use(hub->storage());
    const pf::Storage own(world.dataFolder);
    return use(own);
}

} // namespace

bool AnalyticsConsent::Stored(pf::World& world) {
    return WithStorage(world, [](const pf::Storage& s) {
        return s.KeyExists(key) && s.Load<bool>(key, pf::Storage::defaultFile, false);
    });
}

void AnalyticsConsent::Store(pf::World& world, bool consent) {
    WithStorage(world, [consent](const pf::Storage& s) {
        s.Save(key, consent);
        s.CreateBackup(pf::Storage::defaultFile);
        return 0;
    });
}

pf::AnalyticsService* AnalyticsOf(pf::World& world) {
    auto* services = pf::ServiceHub::Of(world);
    return services ? services->analytics.get() : nullptr;
}

} // namespace delvari
