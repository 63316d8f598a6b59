#pragma once

#include "Vorn.Runtime/Analytics/EventData.h"

#include <string_view>

namespace Vorn
{
// Merges and reads of JSON-object dictionaries (a null value stands for a missing one).
class DictionaryUtil
{
public:
    // Both missing: missing; one missing: the other; else a's entries, then b's (b wins).
    static EventData Merge(const EventData& a, const EventData& b) { return EventDataUtil::Merge(a, b); }

    // The entry as T, or the default when absent, of another type, or the dictionary is missing.
    template <class T> static T TryGetValue(const EventData& dict, std::string_view key, T defaultValue)
    {
        if (!dict.is_object())
            return defaultValue;
        auto found = dict.find(key);
        if (found == dict.end())
            return defaultValue;
        try
        {
            return found->template get<T>();
        }
        catch (const nlohmann::json::exception&)
        {
            return defaultValue;
        }
    }
};
} // namespace Vorn
