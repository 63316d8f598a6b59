#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
// What the desktop stand-ins answer in place of a phone's user and OS: "platform_settings.json"
// in the data folder, a JSON object read once at first use (absent or unreadable: every
// stand-in keeps its default). Keys:
//   "offline"               true: connectivity reports no network
//   "consent_region"        the region the consent plugin places the player in ("de"); default
//                           the desktop locale's country
//   "consent_answer"        "accept" or "reject", the headless answer to the consent question
//   "consent_test_devices"  device ids for which a debug geography is honoured
//   "notification_answer"   "granted" or "denied", the answer to the notification permission
//   "notification_api_level" the OS API level the notification stand-in reports (33)
// Tests put values in directly. Safe from any thread.
class PlatformSettings
{
public:
    static bool Bool(const std::string& key, bool fallback);
    static int Int(const std::string& key, int fallback);
    static std::string Text(const std::string& key, const std::string& fallback);
    // A list of texts; empty when absent or mistyped.
    static std::vector<std::string> Texts(const std::string& key);

    static void Set(const std::string& key, const nlohmann::json& value);
    // Forgets every value; the file is read again at the next use.
    static void Reset();

    static constexpr const char* FileName = "platform_settings.json";
};
} // namespace Platform
