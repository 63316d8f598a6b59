#pragma once

#include "Platform/Device/IDeviceInfoPlugin.h"

#include <mutex>
#include <string>

namespace Platform
{
// The device-information plugin on the desktop: the kernel stands for brand and model, the
// locale environment gives language, locale and country, the system zone the time zone. A
// desktop has no OS API level (0), and a toast is kept as the last shown text.
class LocalDeviceInfoPlugin : public IDeviceInfoPlugin
{
public:
    std::optional<std::string> GetDeviceInfo() override;
    std::optional<int> GetSystemVersionSdkInt() override;
    bool ShowToast(const std::string& text) override;

    std::string LastToast() const;

private:
    mutable std::mutex _mutex;
    std::string _lastToast;
};
} // namespace Platform
