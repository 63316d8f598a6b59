/*
 * Picks one source for all three unit ids, never a mix of the services config and the settings.
 */
#include "VornSDK/AdUnitIds.h"

#include "Vorn.Runtime/Settings/VornServicesConfig.h"
#include "Vorn.Runtime/Settings/VornSettings.h"
#include "VornSDK/VornSDK.h"

namespace Vorn
{
AdUnitIds AdUnitIdsInUse()
{
    AdUnitIds ids;
    if (const VornServicesConfig* config = VornSDK::ServicesConfig(); config && config->ad_settings)
        if (config->ad_settings->TryGetMaxUnitIds(ids.banner, ids.interstitial, ids.rewarded))
            return ids;
    // Also reached when TryGetMaxUnitIds fails; whatever it left in ids is then discarded.
    const ADSetting& settings = VornSettings::Instance().ADSetting;
    return {settings.Android_Banner_ID, settings.Android_Interstitial_ID, settings.Android_Rewarded_ID};
}
} // namespace Vorn
