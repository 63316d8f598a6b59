#include "Platform/Billing/BillingPlatform.h"

#include "Platform/Billing/LocalTestStore.h"
#include "Platform/Settings/ServiceSlot.h"

namespace Platform
{
namespace
{
ServiceSlot<IStoreBilling, LocalTestStore>& Slot()
{
    static ServiceSlot<IStoreBilling, LocalTestStore> slot;
    return slot;
}
} // namespace

std::shared_ptr<IStoreBilling> BillingPlatform::Store()
{
    return Slot().Get();
}

void BillingPlatform::SetStore(std::shared_ptr<IStoreBilling> store)
{
    Slot().Set(std::move(store));
}

void BillingPlatform::Reset()
{
    Slot().Set(nullptr);
}
} // namespace Platform
