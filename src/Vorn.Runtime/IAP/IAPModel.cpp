/*
 * Keeps the buyer flag and the purchase count as one JSON text in the preference store. Load reads
 * it through FromJson, and the setters change the object and then write the whole record back. An
 * empty or unreadable text gives a new model, and reading writes nothing.
 */
#include "Vorn.Runtime/IAP/IAPModel.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Vorn
{
IAPModel IAPModel::Load()
{
    return FromJson(Engine::PreferenceStore::Default().GetString(kPreferenceKey, ""));
}

IAPModel IAPModel::FromJson(const std::string& text)
{
    IAPModel model;
    if (text.empty())
        return model;
    nlohmann::json document = Engine::ParseJsonInput(text, "the purchase record");
    if (document.is_null())
        return model;
    auto fail = [&]
    {
        Engine::Debug::LogError("[IAP] --- The stored purchase record is unreadable; a new one is kept");
        // A new model rather than the half-filled one, so values read before the bad entry are
        // dropped too.
        return IAPModel();
    };
    if (!document.is_object())
        return fail();
    auto isIapUser = document.find("isIapUser");
    if (isIapUser != document.end())
    {
        if (!isIapUser->is_boolean())
            return fail();
        model._isIapUser = isIapUser->get<bool>();
    }
    // "PurchaseCount" comes second and wins when both are present. It also raises the buyer flag
    // through ApplyCount, which "buyCount" alone doesn't.
    for (const char* key : {"buyCount", "PurchaseCount"})
    {
        auto count = document.find(key);
        if (count == document.end())
            continue;
        if (!count->is_number_integer())
            return fail();
        const int64_t value = count->get<int64_t>();
        if (value < 0 || value > INT32_MAX)
            return fail();
        if (std::string_view(key) == "PurchaseCount")
            model.ApplyCount(static_cast<int32_t>(value));
        else
            model._buyCount = static_cast<int32_t>(value);
    }
    return model;
}

std::string IAPModel::ToJson() const
{
    nlohmann::ordered_json json;
    json["isIapUser"] = _isIapUser;
    json["buyCount"] = _buyCount;
    json["PurchaseCount"] = _buyCount;
    return json.dump();
}

void IAPModel::SetIsIapUser(bool value)
{
    _isIapUser = value;
    Save();
}

void IAPModel::ApplyCount(int32_t value)
{
    _buyCount = value;
    // The flag is only ever raised here: going from 1 back to 0 leaves the player a buyer.
    if (value >= 1 && !_isIapUser)
        _isIapUser = true;
}

void IAPModel::SetPurchaseCount(int32_t value)
{
    ApplyCount(value);
    Save();
}

void IAPModel::Save() const
{
    Engine::PreferenceStore::Default().SetString(kPreferenceKey, ToJson());
}

void IAPModel::ClearData()
{
    *this = IAPModel();
    // Writes the default values over the stored record; the key itself stays.
    Save();
}
} // namespace Vorn
