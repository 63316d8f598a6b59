/*
 * Translates the game's currency movements into the analytics facade's reports. For general
 * currencies the transaction method selects the facade call, and the star methods are thin fronts
 * that fix the currency name. The DiaHunt pair bypasses that choice and reports directly, with
 * optional level and scene names. Nothing here keeps a balance: amounts and balances are passed on
 * as the caller gives them, so the caller must have them right.
 */
#include "GameServices/VornSDKService.h"

#include "Engine/Debug.h"
#include "GameServices/AppAnalyticsContext.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKAnalytics.h"

#include <algorithm>
#include <cctype>

namespace VornFramework
{
namespace
{
using Vorn::VornSDKAnalytics;

// The character passes through unsigned char because std::tolower is undefined for negative values
// other than EOF, which a plain char can hold for non-ASCII bytes. "Coin" becomes "coin".
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

// The item name reaches a report only through the default branch, which takes Cheat, Default, IGB,
// Prop, Boost and numbers outside the enum. The other branches drop it.
void VornSDKService::EarnCurrency(const std::string& currencyName, int value, int balance,
                                  const std::string& scene, const std::string& itemName,
                                  TransactionMethod method)
{
    std::string currency = Lower(currencyName);
    std::string levelName = GetCurrentLevelName();
    Engine::Debug::Log(Vorn::SafeFormat("[Game] --- SDK: EarnCurrency [{0}]:{1}  ways: {2}", currency, value,
                                        ToString(method)));
    switch (method)
    {
    case TransactionMethod::IAP:
        VornSDKAnalytics::LogEarnVirtualCurrencyByIAP(currency, value, balance, levelName, scene);
        break;
    case TransactionMethod::Ads:
        VornSDKAnalytics::LogEarnVirtualCurrencyByAds(currency, value, balance, levelName, scene);
        break;
    case TransactionMethod::Level:
        VornSDKAnalytics::LogEarnVirtualCurrencyByLevelComplete(currency, value, balance, levelName, scene);
        break;
    case TransactionMethod::IGC:
        // This call has an extra argument, the fixed text "coin", right after the currency; the
        // value and balance move one place along.
        VornSDKAnalytics::LogEarnVirtualCurrencyByIGC(currency, "coin", value, balance, levelName, scene);
        break;
    case TransactionMethod::FirstOpen:
        // Reports "not_set" as the level even when a level is known.
        VornSDKAnalytics::LogEarnVirtualCurrencyByFirstOpen(currency, value, balance, "not_set", scene);
        break;
    default:
        VornSDKAnalytics::LogEarnVirtualCurrency(currency, value, balance, "reward", itemName, levelName,
                                                 scene);
        break;
    }
}

// Only Prop and Boost have reports of their own; every other method, including Default and IAP, is
// reported as spending on a "prop".
void VornSDKService::SpendCurrency(const std::string& currencyName, int value, int balance,
                                   const std::string& scene, const std::string& itemName,
                                   TransactionMethod method)
{
    std::string currency = Lower(currencyName);
    std::string levelName = GetCurrentLevelName();
    switch (method)
    {
    case TransactionMethod::Prop:
        // The item name comes before the value here but after the balance in the Boost call. Value
        // and balance are both int, so swapping those two would still compile.
        VornSDKAnalytics::LogSpendVirtualCurrencyWithProp(currency, itemName, value, balance, levelName,
                                                          scene);
        break;
    case TransactionMethod::Boost:
        VornSDKAnalytics::LogSpendVirtualCurrencyAsBoost(currency, value, balance, itemName, levelName,
                                                         scene);
        break;
    default:
        VornSDKAnalytics::LogSpendVirtualCurrency(currency, value, balance, "prop", itemName, levelName,
                                                  scene);
        break;
    }
}

// The item name is empty, so a method that lands in the default branch of EarnCurrency reports no
// item. With Level, a value of 3 and a balance of 12, the level-complete report gets "star", 3 and
// 12.
void VornSDKService::EarnStar(int value, int balance, const std::string& scene, TransactionMethod method)
{
    EarnCurrency("star", value, balance, scene, "", method);
}

// The item is fixed to "star_chest" whichever method is given.
void VornSDKService::CostStar(int value, int balance, const std::string& scene, TransactionMethod method)
{
    SpendCurrency("star", value, balance, scene, "star_chest", method);
}

// Unlike EarnCurrency, the currency name is reported exactly as given, without lower-casing. The
// fallbacks replace only an absent optional: an empty string that is present is reported as empty.
void VornSDKService::EarnDiaHunt(const std::string& currencyName, int value, int balance,
                                 const std::optional<std::string>& levelName,
                                 const std::optional<std::string>& scene,
                                 const std::vector<std::string>& props, const Vorn::EventData& extra)
{
    VornSDKAnalytics::LogEarnVirtualCurrencyByLevelComplete(currencyName, value, balance,
                                                            levelName.value_or(GetCurrentLevelName()),
                                                            scene.value_or("level_end"), props, extra);
}

void VornSDKService::SpendDiaHunt(const std::string& currencyName, const std::string& bundle, int value,
                                  int balance, const std::optional<std::string>& levelName,
                                  const std::optional<std::string>& scene, const Vorn::EventData& extra)
{
    VornSDKAnalytics::LogSpendVirtualCurrencyWithBundle(currencyName, bundle, value, balance,
                                                        levelName.value_or(GetCurrentLevelName()),
                                                        scene.value_or("level_end"), extra);
}

// Tests whether a level is present, not its value: level 12 gives "12", level 0 gives "0", and
// only an absent level gives "not_set".
std::string VornSDKService::GetCurrentLevelName()
{
    std::optional<int> level = AppAnalyticsContext::CurrentLevel();
    return level ? std::to_string(*level) : "not_set";
}

void VornSDKService::SetFreeCoins(int value)
{
    VornSDKAnalytics::SetUserNonIapCoin(value);
}

void VornSDKService::SetIapCoins(int value)
{
    VornSDKAnalytics::SetUserIapCoin(value);
}

// The total is not added up from the free and purchased coins set above; the three values are
// independent, so a caller that changes one has to send the others itself.
void VornSDKService::SetTotalCoins(int value)
{
    Engine::Debug::Log(Vorn::SafeFormat("[Game][SDK] --- SetTotalCoins::{0}", value));
    VornSDKAnalytics::SetUserCoin(value);
}

void VornSDKService::SetBuyNoAds(bool value)
{
    Vorn::VornSDK::SetBuyNoAds(value);
}
} // namespace VornFramework
