/*
 * Keeps the ad record's fields and converts them to and from JSON. Each setter changes its field
 * and then calls Save, which passes the request to the linked storage component; that component
 * calls ToJson when it writes. FromJson builds an unlinked model, and Create returns the one the
 * storage holds.
 */
#include "Vorn.Ads/Model/AdsModel.h"

#include "Engine/Core/JsonInput.h"
#include "Vorn.Ads/Model/AdsModelStorage.h"

#include <nlohmann/json.hpp>

namespace Vorn
{
namespace
{
const DateTime kEpoch{1970, 1, 1, 0, 0, 0, 0, EDateTimeKind::Utc};

// A missing or null key leaves out at its default and still succeeds, so a record without a newer
// field stays readable. Only a value of the wrong type returns false.
template <class T> bool Read(const nlohmann::json& object, const char* name, T& out)
{
    auto it = object.find(name);
    if (it == object.end() || it->is_null())
        return true;
    if constexpr (std::is_same_v<T, bool>)
    {
        if (!it->is_boolean())
            return false;
    }
    else if constexpr (std::is_same_v<T, double>)
    {
        // Whole numbers pass too, so a stored 5 reads back as 5.0.
        if (!it->is_number())
            return false;
    }
    else if (!it->is_string())
        return false;
    it->get_to(out);
    return true;
}
} // namespace

void AdsModel::SetHasFirstRadsReward(bool value)
{
    hasFirstRadsReward = value;
    Save();
}

void AdsModel::SetTchAD001RevValue(double value)
{
    tchAd001Value = value;
    Save();
}

void AdsModel::SetTchAD02RevValue(double value)
{
    tchAd02Value = value;
    Save();
}

void AdsModel::SetBuyNoAds(bool value)
{
    buyNoAds = value;
    Save();
}

// One fixed UTC form to the minute ("yyyyMMddTHHmm00"), whatever the device's culture: a date
// written on one setting reads back on any other.
DateTime AdsModel::PreviousFBAdRevenueDate() const
{
    return DateTime::ParseStampText(prevFbAdDate, EDateTimeKind::Utc).value_or(kEpoch);
}

void AdsModel::SetPreviousFBAdRevenueDate(const DateTime& value)
{
    // Converted before the parts are taken, so they are UTC parts. Seconds are cut, not rounded:
    // 12:34:56 is kept as 12:34:00.
    const DateTime utc = value.ToUniversalTime();
    prevFbAdDate =
        DateTime(utc.Year(), utc.Month(), utc.Day(), utc.Hour(), utc.Minute(), 0, 0, EDateTimeKind::Utc)
            .ToStampText();
    Save();
}

void AdsModel::Save()
{
    // The handle is empty until the storage links the model, and empties again when the storage is
    // gone; the change then stays in memory only.
    if (AdsModelStorage* storage = _storage.Get())
        storage->Save(false);
}

std::string AdsModel::ToJson() const
{
    nlohmann::ordered_json json;
    json["hasFirstRadsReward"] = hasFirstRadsReward;
    json["tchAd001Value"] = tchAd001Value;
    json["tchAd02Value"] = tchAd02Value;
    json["buyNoAds"] = buyNoAds;
    json["prevFbAdDate"] = prevFbAdDate;
    return json.dump();
}

std::optional<AdsModel> AdsModel::FromJson(const std::string& text)
{
    const nlohmann::json json = Engine::ParseJsonInput(text, "the stored ad model");
    // Without this check an array would pass as a record with every key missing and yield a
    // default model.
    if (!json.is_object())
        return std::nullopt;
    AdsModel model;
    if (!Read(json, "hasFirstRadsReward", model.hasFirstRadsReward) ||
        !Read(json, "tchAd001Value", model.tchAd001Value) ||
        !Read(json, "tchAd02Value", model.tchAd02Value) || !Read(json, "buyNoAds", model.buyNoAds) ||
        !Read(json, "prevFbAdDate", model.prevFbAdDate))
        return std::nullopt;
    return model;
}

std::shared_ptr<AdsModel> AdsModel::Create()
{
    // The storage shares ownership of this model, so repeated calls return the same instance while
    // its host object stands.
    return AdsModelStorage::Create()->Model();
}
} // namespace Vorn
