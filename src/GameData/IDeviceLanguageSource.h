#pragma once

#include "GameData/SystemLanguage.h"

#include <string>

namespace VornFramework
{
// Where the game language is chosen from: the system language the engine reports and the
// language code the device plugin read (ZEBConfig.ZEB_LANGUAGE, "ko" or "ko-KR" depending on
// the device). Tests hand in their own.
class IDeviceLanguageSource
{
public:
    virtual ~IDeviceLanguageSource() = default;

    virtual ESystemLanguage SystemLanguage() = 0;
    virtual std::string DeviceLanguageCode() = 0;
};
} // namespace VornFramework
