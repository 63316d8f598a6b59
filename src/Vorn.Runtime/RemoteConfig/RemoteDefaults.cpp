/*
 * Keeps typed defaults in a vector, searched linearly by key so that insertion order survives. The
 * constructor and Merge both go through Set, which keeps keys unique, and ToText turns a value
 * into the text form that the config value conversions parse.
 */
#include "Vorn.Runtime/RemoteConfig/RemoteDefaults.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace Vorn
{
namespace
{
template <class T> std::string NumberText(T value)
{
    // Ample for the shortest form of the number types in the variant; a float 0.1f gives "0.1",
    // not the digits of its widened double.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}
} // namespace

// A key listed twice keeps its first position and takes the last value.
RemoteDefaults::RemoteDefaults(std::initializer_list<Entry> entries)
{
    for (const auto& [key, value] : entries)
        Set(key, value);
}

void RemoteDefaults::Set(std::string key, RemoteDefaultValue value)
{
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const Entry& entry) { return entry.first == key; });
    if (it != _entries.end())
        it->second = std::move(value);
    else
        _entries.emplace_back(std::move(key), std::move(value));
}

void RemoteDefaults::Merge(const RemoteDefaults& other)
{
    for (const auto& [key, value] : other)
        Set(key, value);
}

// The pointer refers into the vector, so a later Set or Merge that appends a key can invalidate
// it.
const RemoteDefaultValue* RemoteDefaults::Find(std::string_view key) const
{
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const Entry& entry) { return entry.first == key; });
    return it != _entries.end() ? &it->second : nullptr;
}

std::string RemoteDefaults::ToText(const RemoteDefaultValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string
        {
            using T = std::decay_t<decltype(v)>;
            // AsBool ignores case, so "True" and "False" read back as the same bool.
            if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else
                return NumberText(v);
        },
        value);
}
} // namespace Vorn
