#pragma once
#include "platform/core/Ref.h"

#include <string>

namespace pf {
class AnalyticsService;
class World;
} // namespace pf

namespace delvari {

class SaveFileHandler;

/// The player's answer on analytics, kept as "AnalyticsConsent" in the save library's default file among
/// the save hub's files, so that the flag shares their disk. A missing key is no consent.
struct AnalyticsConsent {
    static constexpr const char* key = "AnalyticsConsent";
    /// Throws `pf::StorageError` when the file cannot be read.
    static bool Stored(const pf::Ref<SaveFileHandler>& hub);
    /// Writes the answer, and backs the file up. Throws `pf::StorageError` when it cannot.
    static void Store(const pf::Ref<SaveFileHandler>& hub, bool consent);
};

/// The game-services and analytics service of the device; null where there is none.
pf::AnalyticsService* AnalyticsOf(pf::World& world);

} // namespace delvari
