#pragma once

#include "Platform/Cloud/ICloudApp.h"
#include "Platform/Cloud/ICloudAuth.h"
#include "Platform/Cloud/ICloudMessaging.h"

#include <memory>

namespace Platform
{
// The cloud platform's app, installation, push messaging and sign-in: the local desktop ones
// unless a test or a platform build sets others. Safe from any thread.
class CloudServices
{
public:
    static std::shared_ptr<ICloudApp> App();
    static void SetApp(std::shared_ptr<ICloudApp> app);
    static std::shared_ptr<ICloudInstallations> Installations();
    static void SetInstallations(std::shared_ptr<ICloudInstallations> installations);
    static std::shared_ptr<ICloudMessaging> Messaging();
    static void SetMessaging(std::shared_ptr<ICloudMessaging> messaging);
    static std::shared_ptr<ICloudAuth> Auth();
    static void SetAuth(std::shared_ptr<ICloudAuth> auth);
    // Drops every service; the next use makes the local ones again.
    static void Reset();
};
} // namespace Platform
