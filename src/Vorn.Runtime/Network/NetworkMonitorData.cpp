#include "Vorn.Runtime/Network/NetworkMonitorData.h"

#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Log/Log.h"

#include <charconv>
#include <fmt/format.h>

namespace Vorn::Network
{
namespace
{
bool ReadNumber(std::string_view text, int& out)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "M/d/yyyy H:mm", leading zeros optional.
std::optional<DateTime> ParseShortDateTime(std::string_view text)
{
    size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    std::string_view date = text.substr(0, space);
    std::string_view time = text.substr(space + 1);
    size_t slash1 = date.find('/');
    size_t slash2 = date.find('/', slash1 == std::string_view::npos ? slash1 : slash1 + 1);
    size_t colon = time.find(':');
    if (slash1 == std::string_view::npos || slash2 == std::string_view::npos ||
        colon == std::string_view::npos)
        return std::nullopt;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0;
    if (!ReadNumber(date.substr(0, slash1), month) ||
        !ReadNumber(date.substr(slash1 + 1, slash2 - slash1 - 1), day) ||
        !ReadNumber(date.substr(slash2 + 1), year) || !ReadNumber(time.substr(0, colon), hour) ||
        !ReadNumber(time.substr(colon + 1), minute))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 9999 || hour > 23 || minute > 59)
        return std::nullopt;
    DateTime parsed(year, month, day, hour, minute, 0, 0, EDateTimeKind::Utc);
    // A day past the month's end (2/31) rolls over in the conversion: refuse it.
    DateTime normal = DateTime::FromUnixSeconds(parsed.ToUnixSeconds(), EDateTimeKind::Utc);
    if (normal.Day() != day || normal.Month() != month)
        return std::nullopt;
    return parsed;
}
} // namespace

std::string NetworkMonitorData::ToText() const
{
    return fmt::format("{}|{:02}/{:02}/{:04} {:02}:{:02}", offlineFrom, triggerAt.Month(), triggerAt.Day(),
                       triggerAt.Year(), triggerAt.Hour(), triggerAt.Minute());
}

std::optional<NetworkMonitorData> NetworkMonitorData::FromText(std::string_view text, std::string& reason)
{
    size_t bar = text.find('|');
    if (text.empty() || bar == std::string_view::npos)
    {
        reason = "fewer than two parts";
        return std::nullopt;
    }
    std::string_view rest = text.substr(bar + 1);
    auto time = ParseShortDateTime(rest.substr(0, rest.find('|')));
    if (!time)
    {
        reason = "the trigger time does not read as a date";
        return std::nullopt;
    }
    NetworkMonitorData data;
    data.offlineFrom = std::string(text.substr(0, bar));
    data.triggerAt = *time;
    return data;
}

NetworkMonitorData NetworkMonitorData::Load()
{
    std::string text = Engine::PreferenceStore::Default().GetString(PrefKey, "");
    if (text.empty())
        return {};
    std::string reason;
    auto data = FromText(text, reason);
    if (!data)
    {
        Log::E("[NET] --- the network monitor record is not readable (" + reason + "); defaults are used");
        return {};
    }
    return *data;
}

void NetworkMonitorData::Save() const
{
    Engine::PreferenceStore::Default().SetString(PrefKey, ToText());
}
} // namespace Vorn::Network
