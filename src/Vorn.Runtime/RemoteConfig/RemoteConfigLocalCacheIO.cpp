/*
 * Turns config records into one JSON text held under a single preference key, and back. Save goes
 * through From, ToJson, SetString and Flush; Load goes through GetString, FromJson and ParseTime.
 * The source of a value is not stored, so a loaded record comes back as Local even if it was
 * Remote when saved. A cache is taken whole or not at all: one bad entry empties the result.
 * Standard exceptions on either path end in the log and do not reach the caller.
 */
#include "Vorn.Runtime/RemoteConfig/RemoteConfigLocalCacheIO.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigLocalCache.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Vorn
{
RemoteConfigLocalCache RemoteConfigLocalCache::From(const std::map<std::string, VornConfigValue>& values)
{
    RemoteConfigLocalCache cache;
    for (const auto& [key, value] : values)
        cache.entries[key] = CacheEntry{VornConfigValue::FormatTime(value.LastUpdated), value.Value};
    return cache;
}

std::string RemoteConfigLocalCache::ToJson() const
{
    // Made an object up front so that an empty cache is written as {"entries":{}}; a
    // default-constructed value would be written as null.
    nlohmann::ordered_json members = nlohmann::ordered_json::object();
    for (const auto& [key, entry] : entries)
        members[key] = {{"LastUpdateTime", entry.LastUpdateTime}, {"Value", entry.Value}};
    nlohmann::ordered_json document;
    document["entries"] = std::move(members);
    // Remote values are not trusted to be valid UTF-8; a bad byte must not lose the whole cache.
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<RemoteConfigLocalCache> RemoteConfigLocalCache::FromJson(std::string_view json)
{
    nlohmann::json document = Engine::ParseJsonInput(json, "the remote configuration cache");
    if (!document.is_object())
        return std::nullopt;
    RemoteConfigLocalCache cache;
    auto entries = document.find("entries");
    // A missing or null "entries" means an empty cache, while one of another type, such as an
    // array, makes the document invalid.
    if (entries == document.end() || entries->is_null())
        return cache;
    if (!entries->is_object())
        return std::nullopt;
    // A missing or null field gives empty text, a string gives its content, and another type, such
    // as the number 5, gives nullopt, which rejects the document. An entry without LastUpdateTime
    // therefore passes here, but Load refuses it because ParseTime needs 19 characters.
    auto text = [](const nlohmann::json& entry, const char* name) -> std::optional<std::string>
    {
        auto it = entry.find(name);
        if (it == entry.end() || it->is_null())
            return std::string();
        if (!it->is_string())
            return std::nullopt;
        return it->get<std::string>();
    };
    for (const auto& [key, entry] : entries->items())
    {
        if (!entry.is_object())
            return std::nullopt;
        auto time = text(entry, "LastUpdateTime");
        auto value = text(entry, "Value");
        if (!time || !value)
            return std::nullopt;
        cache.entries[key] = CacheEntry{*time, *value};
    }
    return cache;
}

// The pointer is borrowed, so a store given here must outlive this object.
RemoteConfigLocalCacheIO::RemoteConfigLocalCacheIO(Engine::PreferenceStore* store) : _store(store) {}

Engine::PreferenceStore& RemoteConfigLocalCacheIO::Store()
{
    return _store ? *_store : Engine::PreferenceStore::Default();
}

std::map<std::string, VornConfigValue> RemoteConfigLocalCacheIO::Load()
{
    std::map<std::string, VornConfigValue> values;
    try
    {
        std::string text = Store().GetString(kPreferenceKey, "");
        if (text.empty())
        {
            Log::I("[RCLocalCache] 本地无缓存数据");
            return values;
        }
        std::optional<RemoteConfigLocalCache> cache = RemoteConfigLocalCache::FromJson(text);
        if (!cache)
            throw std::runtime_error("the stored cache is not a cache document");
        for (const auto& [key, entry] : cache->entries)
        {
            std::optional<DateTime> time = VornConfigValue::ParseTime(entry.LastUpdateTime);
            if (!time)
                throw std::runtime_error("entry \"" + key + "\" has no valid LastUpdateTime");
            values[key] = VornConfigValue(ValueSource::Local, *time, entry.Value);
        }
    }
    catch (const std::exception& e)
    {
        Log::E(std::string("[RCModel] 加载缓存失败: ") + e.what());
        // Entries before the bad one are already in the map: if the third of five fails, two are
        // dropped here, so callers do not get a partial cache.
        values.clear();
    }
    return values;
}

void RemoteConfigLocalCacheIO::Save(const std::map<std::string, VornConfigValue>* values)
{
    if (!values)
    {
        Log::W("[RCLocalCache] 配置数据为空,取消保存");
        return;
    }
    try
    {
        Engine::PreferenceStore& store = Store();
        // Replaces the whole stored text, so the map must hold every value to keep, not just the
        // changed ones.
        store.SetString(kPreferenceKey, RemoteConfigLocalCache::From(*values).ToJson());
        store.Flush();
    }
    catch (const std::exception& e)
    {
        Log::E(std::string("[RCModel] 保存缓存失败: ") + e.what());
    }
}
} // namespace Vorn
