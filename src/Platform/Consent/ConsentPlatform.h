#pragma once

#include "Platform/Consent/IConsentPlugin.h"

#include <memory>

namespace Platform
{
// The process's consent plugin: the local one unless a test or a platform build sets another.
class ConsentPlatform
{
public:
    static std::shared_ptr<IConsentPlugin> Plugin();
    static void SetPlugin(std::shared_ptr<IConsentPlugin> plugin);
    static void Reset();
};
} // namespace Platform
