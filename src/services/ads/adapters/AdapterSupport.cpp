/*
 * Looks up an advertising network's key row, throwing when there is none, and reads the stored
 * consent tag for the adapters.
 */
#include "services/ads/adapters/AdapterSupport.h"

#include "services/TarnelAnalytics.h"

namespace redoubt::adapter {

const ADSystemData& KeysOf(ADSystem system) {
    const ADSystemData* row = VideoADManager::ADSystemInfo(system);
    return Required(row, Format("key row for {0}", NameOf(system)));
}

bool HasConsent() {
    // A tag never set reads as -1, so silence counts the same as a stored 0: no consent.
    return TarnelAnalytics::GetTag<int>("gdpr_consent", -1) == 1;
}

} // namespace redoubt::adapter
