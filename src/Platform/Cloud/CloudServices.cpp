#include "Platform/Cloud/CloudServices.h"

#include "Platform/Cloud/LocalCloudAuth.h"
#include "Platform/Cloud/LocalCloudServices.h"
#include "Platform/Settings/ServiceSlot.h"

namespace Platform
{
namespace
{
struct Slots
{
    ServiceSlot<ICloudApp, LocalCloudApp> app;
    ServiceSlot<ICloudInstallations, LocalCloudInstallations> installations;
    ServiceSlot<ICloudMessaging, LocalCloudMessaging> messaging;
    ServiceSlot<ICloudAuth, LocalCloudAuth> auth;
};

Slots& All()
{
    static Slots slots;
    return slots;
}
} // namespace

std::shared_ptr<ICloudApp> CloudServices::App()
{
    return All().app.Get();
}

void CloudServices::SetApp(std::shared_ptr<ICloudApp> app)
{
    All().app.Set(std::move(app));
}

std::shared_ptr<ICloudInstallations> CloudServices::Installations()
{
    return All().installations.Get();
}

void CloudServices::SetInstallations(std::shared_ptr<ICloudInstallations> installations)
{
    All().installations.Set(std::move(installations));
}

std::shared_ptr<ICloudMessaging> CloudServices::Messaging()
{
    return All().messaging.Get();
}

void CloudServices::SetMessaging(std::shared_ptr<ICloudMessaging> messaging)
{
    All().messaging.Set(std::move(messaging));
}

std::shared_ptr<ICloudAuth> CloudServices::Auth()
{
    return All().auth.Get();
}

void CloudServices::SetAuth(std::shared_ptr<ICloudAuth> auth)
{
    All().auth.Set(std::move(auth));
}

void CloudServices::Reset()
{
    All().app.Set(nullptr);
    All().installations.Set(nullptr);
    All().messaging.Set(nullptr);
    All().auth.Set(nullptr);
}
} // namespace Platform
