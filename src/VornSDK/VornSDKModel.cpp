/*
 * Keeps the SDK's small record in memory and mirrors it to a preference store as one JSON text.
 * Load() sets the defaults before it reads, so a missing or unreadable text ends in a fresh
 * record. A setter that accepts its value calls Save(false), which updates the store at once but
 * limits how often it is flushed. The key names in ToJson() and Load() must stay the same, or a
 * value is lost at the next load.
 */
#include "VornSDK/VornSDKModel.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Vorn
{
namespace
{
// A missing or null key leaves out as it was, so the caller's initial value is the default:
// {"b_level": 7} loads as level 7 with play count 0. A value of the wrong type throws.
template <class T> void Read(const nlohmann::json& object, const char* name, T& out)
{
    auto it = object.find(name);
    if (it != object.end() && !it->is_null())
        it->get_to(out);
}
} // namespace

// The JSON library finds this by argument-dependent lookup when Load() reads the purchase list, so
// it must stay in PurchasedProduct's namespace.
void from_json(const nlohmann::json& j, PurchasedProduct& p)
{
    Read(j, "productName", p.productName);
    Read(j, "productId", p.productId);
    Read(j, "receipt", p.receipt);
    Read(j, "appleProductIsRestored", p.appleProductIsRestored);
}

// Reads nothing; the singleton is filled by Init().
VornSDKModel::VornSDKModel() = default;

VornSDKModel::VornSDKModel(Engine::PreferenceStore& store) : _store(&store)
{
    Load();
}

// With no store given, the default one is looked up at each use, not at construction.
Engine::PreferenceStore& VornSDKModel::Store() const
{
    return _store ? *_store : Engine::PreferenceStore::Default();
}

void VornSDKModel::Load()
{
    _uid.clear();
    _bLevel = 0;
    _bPlay = 0;
    _noAds = false;
    _debugMode = false;
    _purchased.clear();
    std::string text = Store().GetString(kPreferenceKey, "");
    if (text.empty())
        return;
    nlohmann::json document = Engine::ParseJsonInput(text, "the stored SDK model");
    // An array or a number is valid JSON too, but no record.
    if (!document.is_object())
    {
        Engine::Debug::LogError("[SDK] VornSDKModel: the stored model is not JSON; a new one is used");
        return;
    }
    try
    {
        // Read into locals first: if the last field throws, no member has changed yet, so the
        // record is either wholly loaded or wholly default.
        std::string uid;
        int32_t bLevel = 0;
        int32_t bPlay = 0;
        bool noAds = false;
        bool debugMode = false;
        std::vector<PurchasedProduct> purchased;
        Read(document, "uid", uid);
        Read(document, "b_level", bLevel);
        Read(document, "b_play", bPlay);
        Read(document, "no_ads", noAds);
        Read(document, "debug_mode", debugMode);
        Read(document, "purchased", purchased);
        _uid = std::move(uid);
        _bLevel = bLevel;
        _bPlay = bPlay;
        _noAds = noAds;
        _debugMode = debugMode;
        _purchased = std::move(purchased);
    }
    catch (const nlohmann::json::exception& e)
    {
        Engine::Debug::LogError(std::string("[SDK] VornSDKModel: the stored model cannot be read (") +
                                e.what() + "); a new one is used");
    }
}

std::string VornSDKModel::ToJson() const
{
    // An explicit array, since a default JSON value is null and an empty list would be stored as
    // that.
    nlohmann::ordered_json purchased = nlohmann::ordered_json::array();
    for (const PurchasedProduct& p : _purchased)
        purchased.push_back({{"productName", p.productName},
                             {"productId", p.productId},
                             {"receipt", p.receipt},
                             {"appleProductIsRestored", p.appleProductIsRestored}});
    nlohmann::ordered_json j;
    j["uid"] = _uid;
    j["b_level"] = _bLevel;
    j["b_play"] = _bPlay;
    j["no_ads"] = _noAds;
    j["debug_mode"] = _debugMode;
    j["purchased"] = std::move(purchased);
    // One line without indentation. Invalid UTF-8, say in a receipt, is replaced; the default
    // handler would throw and stop the save.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void VornSDKModel::Save(bool forceSave)
{
    std::string text = ToJson();
    if (!text.empty())
        Store().SetString(kPreferenceKey, text);
    // After a flush at 10000 ms, an unforced save at 12000 only updates the store, and one at
    // 13000 flushes. No later flush is scheduled; the change waits for the next save that
    // qualifies.
    int64_t now = WallClock::NowMilliseconds();
    if (!forceSave && now - _lastSavedMs < kSaveIntervalMs)
        return;
    // Moved only by a real flush, so a run of quick saves cannot keep putting it off.
    _lastSavedMs = now;
    Store().Flush();
}

// The next Save() writes the fields in memory back under the key.
void VornSDKModel::ClearData()
{
    Store().DeleteKey(kPreferenceKey);
}

void VornSDKModel::SetBLevel(int32_t value)
{
    // An equal value passes and saves again.
    if (value < _bLevel)
    {
        Engine::Debug::LogWarning(fmt::format(
            "[SDK] :: Set b_level [{0}] should not be less than original value [{1}]", value, _bLevel));
        return;
    }
    _bLevel = value;
    Save(false);
}

void VornSDKModel::SetBPlay(int32_t value)
{
    _bPlay = value;
    Save(false);
}

void VornSDKModel::SetUserId(const std::string& value)
{
    _uid = value;
    Save(false);
}

void VornSDKModel::SetIsNoAds(bool value)
{
    _noAds = value;
    Save(false);
}

void VornSDKModel::SetIsDebugMode(bool value)
{
    _debugMode = value;
    Save(false);
}

// The receipt alone identifies a purchase; one product with two receipts makes two records.
bool VornSDKModel::HasPurchasedProduct(const std::string& receipt) const
{
    return std::any_of(_purchased.begin(), _purchased.end(),
                       [&](const PurchasedProduct& p) { return p.receipt == receipt; });
}

void VornSDKModel::AddReceipt(const std::string& receipt, const std::string& productName,
                              const std::string& productId, bool appleProductIsRestored)
{
    // For a known receipt the first record stays, and the new name, id and restored flag are
    // ignored.
    if (!HasPurchasedProduct(receipt))
        _purchased.push_back({productName, productId, receipt, appleProductIsRestored});
    Save(false);
}
} // namespace Vorn
