/*
 * Merges JSON event data and renders it as text, treating anything other than an object as having
 * no members to merge.
 */
#include "Vorn.Runtime/Analytics/EventData.h"

#include <fmt/format.h>

namespace Vorn::EventDataUtil
{
void MergeInto(EventData& data, const EventData& extra)
{
    if (!extra.is_object())
        return;
    if (!data.is_object())
        data = EventData::object();
    // On a shared key the extra value wins: {"a":1} merged with {"a":2,"b":3} gives {"a":2,"b":3}.
    for (const auto& [key, value] : extra.items())
        data[key] = value;
}

EventData Merge(const EventData& built, const EventData& extra)
{
    if (!extra.is_object())
        return built;
    if (!built.is_object())
        return extra;
    EventData merged = built;
    MergeInto(merged, extra);
    return merged;
}

std::string ToJson(const EventData& data)
{
    // Compact output on one line. Invalid UTF-8 is replaced by the Unicode replacement character,
    // where the default handler would throw.
    return data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string ValueText(const EventData& value)
{
    switch (value.type())
    {
    case nlohmann::json::value_t::string:
        // Returned without the quotes that ToJson would add; arrays and objects fall through to
        // JSON text.
        return value.get_ref<const std::string&>();
    case nlohmann::json::value_t::boolean:
        return value.get<bool>() ? "True" : "False";
    case nlohmann::json::value_t::number_integer:
        return std::to_string(value.get<int64_t>());
    case nlohmann::json::value_t::number_unsigned:
        return std::to_string(value.get<uint64_t>());
    case nlohmann::json::value_t::number_float:
        return fmt::format("{}", value.get<double>());
    case nlohmann::json::value_t::null:
        return "";
    default:
        return ToJson(value);
    }
}
} // namespace Vorn::EventDataUtil
