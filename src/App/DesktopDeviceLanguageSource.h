#pragma once

#include "GameData/IDeviceLanguageSource.h"

namespace App
{
// The desktop's answers: the system language from the locale environment (LC_ALL, LC_MESSAGES
// or LANG, the first one set: "ko_KR.UTF-8" is Korean), the device code from what the device
// plugin stored in ZEBConfig.
class DesktopDeviceLanguageSource : public VornFramework::IDeviceLanguageSource
{
public:
    VornFramework::ESystemLanguage SystemLanguage() override;
    std::string DeviceLanguageCode() override;
};
} // namespace App
