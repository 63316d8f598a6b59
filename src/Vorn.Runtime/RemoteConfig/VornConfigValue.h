#pragma once

#include "Vorn.Runtime/RemoteConfig/ValueSource.h"
#include "Vorn.Runtime/Utils/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vorn
{
// One remote-configuration value: its raw text, where it came from and when it was fetched.
// Numbers parse the same whatever the current locale ("0.5" is always one half).
class VornConfigValue
{
public:
    ValueSource Source = ValueSource::None;
    // The Unix epoch (UTC) for defaults and for no value.
    DateTime LastUpdated = Epoch();
    std::string Value;

    VornConfigValue() = default;
    VornConfigValue(ValueSource source, DateTime lastUpdated, std::string value)
        : Source(source), LastUpdated(lastUpdated), Value(std::move(value))
    {
    }

    // Each gives its default for an empty value or one that does not parse.
    std::string AsString(const std::string& defaultValue = {}) const;
    int32_t AsInt(int32_t defaultValue = 0) const;
    int64_t AsLong(int64_t defaultValue = 0) const;
    float AsFloat(float defaultValue = 0.0f) const;
    double AsDouble(double defaultValue = 0.0) const;
    // "1", "true", "on", "yes" and "0", "false", "off", "no", in any case.
    bool AsBool(bool defaultValue = false) const;

    // The conversion for T with the type's own zero as its default, so a present value that
    // does not convert reads as 0 or false; defaultValue is returned only for other types.
    template <class T> T GetValue(const T& defaultValue) const
    {
        if constexpr (std::is_same_v<T, int32_t>)
            return AsInt(0);
        else if constexpr (std::is_same_v<T, int64_t>)
            return AsLong(0);
        else if constexpr (std::is_same_v<T, float>)
            return AsFloat(0.0f);
        else if constexpr (std::is_same_v<T, double>)
            return AsDouble(0.0);
        else if constexpr (std::is_same_v<T, bool>)
            return AsBool(false);
        else if constexpr (std::is_same_v<T, std::string>)
            return AsString({});
        else
            return defaultValue;
    }

    // "[Value: v, Source: Remote, LastUpdate: yyyy-MM-dd HH:mm:ss]".
    std::string ToString() const;
    size_t Hash() const;
    bool operator==(const VornConfigValue& other) const;

    static DateTime Epoch() { return DateTime(1970, 1, 1, 0, 0, 0, 0, EDateTimeKind::Utc); }
    // "yyyy-MM-dd HH:mm:ss".
    static std::string FormatTime(const DateTime& time);
    // Exactly that form, as UTC; nullopt for anything else.
    static std::optional<DateTime> ParseTime(std::string_view text);
};
} // namespace Vorn

template <> struct std::hash<Vorn::VornConfigValue>
{
    size_t operator()(const Vorn::VornConfigValue& value) const { return value.Hash(); }
};
