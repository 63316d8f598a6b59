#pragma once

#include "Vorn.Runtime/Analytics/EventData.h"
#include "Vorn.Runtime/Log/Log.h"

#include <string>
#include <string_view>

namespace Vorn
{
// Dictionary helpers over JSON objects (a null value stands for a missing dictionary).
class VornSDKUtils
{
public:
    // A new dictionary with source's entries, then other's (other wins); either may be missing.
    static EventData MergeDictionary(const EventData& source, const EventData& other);

    // The entry as T; the default when the key is absent; a missing dictionary or an entry of
    // another type gives the default and an error line.
    template <class T> static T GetValue(const EventData& dict, std::string_view key, T defaultValue)
    {
        try
        {
            if (!dict.is_object())
                throw std::invalid_argument("no dictionary");
            auto found = dict.find(key);
            if (found == dict.end())
                return defaultValue;
            return found->template get<T>();
        }
        catch (const std::exception& e)
        {
            Log::E("", "$Get property from {0} failed, Exception:{1}", key, e.what());
            return defaultValue;
        }
    }

    static std::string GetString(const EventData& dict, std::string_view key, std::string defaultValue = {})
    {
        return GetValue<std::string>(dict, key, std::move(defaultValue));
    }
    static bool GetBool(const EventData& dict, std::string_view key, bool defaultValue = false)
    {
        return GetValue<bool>(dict, key, defaultValue);
    }
    static int GetInt(const EventData& dict, std::string_view key, int defaultValue = 0)
    {
        return GetValue<int>(dict, key, defaultValue);
    }
    static double GetDouble(const EventData& dict, std::string_view key, double defaultValue = 0.0)
    {
        return GetValue<double>(dict, key, defaultValue);
    }
};
} // namespace Vorn
