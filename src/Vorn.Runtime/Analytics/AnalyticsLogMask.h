#pragma once

#include <string>
#include <string_view>

namespace Vorn
{
// Values that must never reach a log line. The device id is the secret the backend sign-in
// presents, so wherever it travels as a user property or identifier the log shows a placeholder.
class AnalyticsLogMask
{
public:
    static bool IsSecretKey(std::string_view key);
    // The value as a log line may show it for that key.
    static std::string Value(std::string_view key, std::string_view value);
    // A present secret as "<hidden>", an absent one as "".
    static std::string Hidden(std::string_view secret);
};
} // namespace Vorn
