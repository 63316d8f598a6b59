#pragma once

#include "Engine/Core/Handle.h"
#include "Vorn.Runtime/Utils/DateTime.h"

#include <memory>
#include <optional>
#include <string>

namespace Vorn
{
class AdsModelStorage;

// The ad layer's own small record: whether a rewarded ad ever paid out, the two running revenue
// sums of the threshold reports, the ad-free switch and when social-network ad revenue last came
// in. Stored as JSON under "AdsModel"; every change asks the storage for a throttled save.
class AdsModel
{
public:
    static constexpr const char* kPreferenceKey = "AdsModel";

    bool HasFirstRadsReward() const { return hasFirstRadsReward; }
    void SetHasFirstRadsReward(bool value);
    double TchAD001RevValue() const { return tchAd001Value; }
    void SetTchAD001RevValue(double value);
    double TchAD02RevValue() const { return tchAd02Value; }
    void SetTchAD02RevValue(double value);
    bool BuyNoAds() const { return buyNoAds; }
    void SetBuyNoAds(bool value);
    // 1970-01-01 00:00 UTC when none is stored or the text is unreadable. Kept to the minute.
    DateTime PreviousFBAdRevenueDate() const;
    void SetPreviousFBAdRevenueDate(const DateTime& value);

    // A normal (throttled) save through the storage; nothing without one.
    void Save();
    std::string ToJson() const;
    // The stored form read back; nullopt for a text that is not such a record.
    static std::optional<AdsModel> FromJson(const std::string& text);

    // The stored model (a default one when there is none or it is unreadable) linked to its
    // storage component on the object "VornSDK".
    static std::shared_ptr<AdsModel> Create();
    // The storage still stands (it dies with its object).
    bool HasStorage() const { return static_cast<bool>(_storage); }

    // Field names are the JSON keys.
    bool hasFirstRadsReward = false;
    double tchAd001Value = 0.0;
    double tchAd02Value = 0.0;
    bool buyNoAds = false;
    std::string prevFbAdDate;

private:
    friend class AdsModelStorage;
    Engine::Handle<AdsModelStorage> _storage;
};
} // namespace Vorn
