#pragma once

#include "GameServices/TransactionMethod.h"
#include "Vorn.Runtime/Analytics/EventData.h"
#include "Vorn.Runtime/Utils/Singleton.h"

#include <optional>
#include <string>
#include <vector>

namespace VornFramework
{
// The game's one entry to the SDK: start-up, the SDK's callbacks, purchases and the currency
// reports of the game's bookkeeping. Each area lives in its own source file,
// VornSDKService.<Area>.cpp, with its declarations together below under the area's heading.
// Main thread only.
class VornSDKService : public Vorn::Singleton<VornSDKService>
{
public:
    using TransactionMethod = ::VornFramework::TransactionMethod;

    // ---- Currency, star and collection-item reports; coin user values (VornSDKService.Reports.cpp) ----

    // The currency name is reported lower-cased; the method picks the facade's earn report.
    static void EarnCurrency(const std::string& currencyName, int value, int balance,
                             const std::string& scene, const std::string& itemName, TransactionMethod method);
    static void SpendCurrency(const std::string& currencyName, int value, int balance,
                              const std::string& scene, const std::string& itemName,
                              TransactionMethod method);
    static void EarnStar(int value, int balance, const std::string& scene, TransactionMethod method);
    static void CostStar(int value, int balance, const std::string& scene, TransactionMethod method);
    // A missing level name is the player's level, a missing scene "level_end".
    static void EarnDiaHunt(const std::string& currencyName, int value, int balance,
                            const std::optional<std::string>& levelName,
                            const std::optional<std::string>& scene, const std::vector<std::string>& props,
                            const Vorn::EventData& extra = Vorn::EventData());
    static void SpendDiaHunt(const std::string& currencyName, const std::string& bundle, int value,
                             int balance, const std::optional<std::string>& levelName,
                             const std::optional<std::string>& scene,
                             const Vorn::EventData& extra = Vorn::EventData());
    // The player's level as decimal text; "not_set" before the record is loaded.
    static std::string GetCurrentLevelName();

    static void SetFreeCoins(int value);
    static void SetIapCoins(int value);
    static void SetTotalCoins(int value);
    static void SetBuyNoAds(bool value);

private:
    friend class Vorn::Singleton<VornSDKService>;
    VornSDKService() = default;
};
} // namespace VornFramework
