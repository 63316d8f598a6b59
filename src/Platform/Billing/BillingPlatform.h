#pragma once

#include "Platform/Billing/IStoreBilling.h"

#include <memory>

namespace Platform
{
// The process's store billing service: the local test store unless a test or a platform build
// sets another.
class BillingPlatform
{
public:
    static std::shared_ptr<IStoreBilling> Store();
    static void SetStore(std::shared_ptr<IStoreBilling> store);
    static void Reset();
};
} // namespace Platform
