#pragma once

#include "Vorn.Runtime/Utils/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vorn::Network
{
// The network monitor's record: the status the user went offline from and when the day's
// offline report was made, stored as "<status>|<MM/dd/yyyy HH:mm>" (UTC).
struct NetworkMonitorData
{
    static constexpr const char* PrefKey = "vorn_network_monitor_data";
    static constexpr const char* NotSetStatus = "not_set";
    // The trigger time that means "not reported yet".
    static DateTime NotSetTime() { return DateTime(1970, 1, 1, 0, 0, 0, 0, EDateTimeKind::Utc); }

    std::string offlineFrom = NotSetStatus;
    DateTime triggerAt = NotSetTime();

    std::string ToText() const;
    // Nothing (with the reason) for a text that does not read as a record.
    static std::optional<NetworkMonitorData> FromText(std::string_view text, std::string& reason);

    static NetworkMonitorData Load();
    void Save() const;
};
} // namespace Vorn::Network
