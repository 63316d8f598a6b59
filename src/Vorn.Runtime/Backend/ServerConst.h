#pragma once

#include <string>
#include <string_view>

namespace Vorn
{
// The maker's backend: its base address, header names and paths.
class ServerConst
{
public:
    static constexpr const char* HEADER_PARAM_APPID = "X-APP-ID";
    static constexpr const char* HEADER_PARAM_DEVICE_INFO = "X-DEVICE-INFO";
    static constexpr const char* HEADER_PARAM_UID = "X-UID";
    static constexpr const char* HEADER_PARAM_ACCESS_TOKEN = "X-ACCESS-TOKEN";
    static constexpr const char* HEADER_PARAM_CONTENT_TYPE = "Content-Type";
    static constexpr const char* HEADER_CONTENT_TYPE_VALUE = "application/json";

    static constexpr const char* API_AUTH_SECRET = "auth/api/v1/tokens/provider/secret";
    static constexpr const char* API_AUTH_RENEW_TOKEN = "auth/api/v1/renewals/token";
    static constexpr const char* API_AUTH_RENEW_FIREBASE = "auth/api/v1/renewals/firebase";
    static constexpr const char* API_DEVICE_UPLOAD = "device/api/v1/devices";
    static constexpr const char* API_PUSH_APP_EVENT = "push/api/v1/push/app/event";

    // The base address, ending with "/". Until set it is the content host the game was started
    // with (the local server plays the backend), else empty: requests then fail at once.
    static std::string API_HOST();
    // An address neither https nor plain http to a loopback host is refused (error log) and
    // leaves the host empty: the sign-in secret must not travel in the clear. Empty clears it.
    static bool SetApiHost(std::string_view host);
    // Back to the start-up default.
    static void Reset();

    // API_HOST followed by the path, one leading "/" dropped.
    static std::string GetFullUrl(std::string_view path);
};
} // namespace Vorn
