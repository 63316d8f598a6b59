#pragma once

#include "Vorn.Runtime/RemoteConfig/VornConfigValue.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn
{
struct CacheEntry
{
    // "yyyy-MM-dd HH:mm:ss".
    std::string LastUpdateTime;
    std::string Value;
};

// The stored form of the on-device remote-config cache:
//   {"entries":{"key":{"LastUpdateTime":"2024-01-05 09:30:00","Value":"…"}, …}}
struct RemoteConfigLocalCache
{
    std::map<std::string, CacheEntry> entries;

    static RemoteConfigLocalCache From(const std::map<std::string, VornConfigValue>& values);
    std::string ToJson() const;
    // nullopt for a text that is not such a document.
    static std::optional<RemoteConfigLocalCache> FromJson(std::string_view json);
};
} // namespace Vorn
