/*
 * Reads and writes the player's analytics answer in the save hub's storage, and looks up the
 * world's analytics service.
 */
#include "session/services/AnalyticsConsent.h"

#include "platform/core/World.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/Services.h"
#include "platform/storage/Storage.h"
#include "save/SaveFileHandler.h"

namespace delvari {

bool AnalyticsConsent::Stored(const pf::Ref<SaveFileHandler>& hub) {
    const pf::Storage& files = hub->storage();
    return files.KeyExists(key) && files.Load<bool>(key, pf::Storage::defaultFile, false);
}

void AnalyticsConsent::Store(const pf::Ref<SaveFileHandler>& hub, bool consent) {
    const pf::Storage& files = hub->storage();
    // Saved before the backup, so that the copy holds the new answer; if saving throws, the old
    // backup is left alone.
    files.Save(key, consent);
    files.CreateBackup(pf::Storage::defaultFile);
}

pf::AnalyticsService* AnalyticsOf(pf::World& world) {
    auto* services = pf::ServiceHub::Of(world);
    return services ? services->analytics.get() : nullptr;
}

} // namespace delvari
