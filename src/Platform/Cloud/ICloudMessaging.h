#pragma once

#include <functional>
#include <string>

namespace Platform
{
// The cloud platform's push messaging. Every answer and event arrives on a platform thread.
class ICloudMessaging
{
public:
    // A token, or (ok false) the error.
    using TokenCallback = std::function<void(bool ok, const std::string& token, const std::string& error)>;
    using TextListener = std::function<void(const std::string&)>;

    virtual ~ICloudMessaging() = default;

    virtual void SetTokenReceivedListener(TextListener listener) = 0;
    virtual void SetMessageReceivedListener(TextListener listener) = 0;
    virtual void GetToken(TokenCallback callback) = 0;
};

// The cloud platform's installation: the analytics instance id, answered on a platform thread.
class ICloudInstallations
{
public:
    using IdCallback = std::function<void(bool ok, const std::string& id)>;

    virtual ~ICloudInstallations() = default;

    virtual void GetAnalyticsInstanceId(IdCallback callback) = 0;
};
} // namespace Platform
