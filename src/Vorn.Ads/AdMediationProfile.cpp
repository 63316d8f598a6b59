/*
 * Builds the text dump of a profile for the developer log, one labelled line per listed field.
 * Mediation type, banner width, version strings and dates are not part of the dump.
 */
#include "Vorn.Ads/AdMediationProfile.h"

#include "Engine/SecretText.h"

namespace Vorn::Ads
{
namespace
{
const char* Bool(bool value)
{
    return value ? "True" : "False";
}

// The separator goes before each item but the first: "a" and "b" give "[a, b]", and an empty list
// gives "[]".
std::string ListText(const std::vector<std::string>& items)
{
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i)
        text += (i ? ", " : "") + items[i];
    return text + "]";
}
} // namespace

std::string AdMediationProfile::ToString() const
{
    const std::string banner = "------ AdInitConfig ------\n";
    std::string text = banner;
    // Captures the text by reference, so each call appends in place and call order is line order.
    auto line = [&text](const char* name, const std::string& value)
    { text += "  " + std::string(name) + ": " + value + "\n"; };
    line("bannerUnitId", bannerUnitId);
    line("interstitialUnitId", interstitialUnitId);
    line("rewardedUnitId", rewardedUnitId);
    line("amazonAppId", amazonAppId);
    line("amazonBannerId", amazonBannerId);
    line("amazonInterstitialId", amazonInterstitialId);
    line("amazonRewardedId", amazonRewardedId);
    line("storeUrl", storeUrl);
    line("bannerBackColorHex", bannerBgColorHex);
    line("customAdUnitIds", ListText(customAdUnitIds));
    // Masked before it joins the text, so the full id never enters the returned string.
    line("uid", Engine::SecretText::Mask(uid));
    line("isNoAds", Bool(isNoAds));
    line("isIapUser", Bool(isIapUser));
    line("networkStatus", networkStatus);
    line("debugModeEnabled", Bool(debugModeEnabled));
    return text + banner;
}
} // namespace Vorn::Ads
