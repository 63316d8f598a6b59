#include "Platform/Consent/ConsentPlatform.h"

#include "Platform/Consent/LocalConsentPlugin.h"
#include "Platform/Settings/ServiceSlot.h"

namespace Platform
{
namespace
{
ServiceSlot<IConsentPlugin, LocalConsentPlugin>& Slot()
{
    static ServiceSlot<IConsentPlugin, LocalConsentPlugin> slot;
    return slot;
}
} // namespace

std::shared_ptr<IConsentPlugin> ConsentPlatform::Plugin()
{
    return Slot().Get();
}

void ConsentPlatform::SetPlugin(std::shared_ptr<IConsentPlugin> plugin)
{
    Slot().Set(std::move(plugin));
}

void ConsentPlatform::Reset()
{
    Slot().Set(nullptr);
}
} // namespace Platform
