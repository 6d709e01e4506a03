/*
 * Hands out the addresses and the ad unit from macros set by the build. A build that leaves one of
 * them undefined stops at the #error below.
 */
#include "session/services/ServiceSettings.h"

#if !defined(DELVARI_SUPPORT_MAIL) || !defined(DELVARI_STORE_PAGE) || !defined(DELVARI_WEBSITE) ||           \
    !defined(DELVARI_REWARDED_AD_UNIT)
#error "The build names the support mail, the store page, the website and the rewarded ad unit"
#endif

namespace delvari {

std::string ServiceSettings::supportMail() { return DELVARI_SUPPORT_MAIL; }
std::string ServiceSettings::storePage() { return DELVARI_STORE_PAGE; }
std::string ServiceSettings::website() { return DELVARI_WEBSITE; }
std::string ServiceSettings::rewardedAdUnit() { return DELVARI_REWARDED_AD_UNIT; }

} // namespace delvari
