#include "App/DesktopDeviceLanguageSource.h"

#include "Platform/Device/DesktopEnvironment.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"

namespace App
{
VornFramework::ESystemLanguage DesktopDeviceLanguageSource::SystemLanguage()
{
    auto locale = Platform::DesktopEnvironment::CurrentLocale();
    // locale.locale is "zh_TW" or "zh": the part after the language names the region or script.
    auto underscore = locale.locale.find('_');
    std::string region =
        underscore == std::string::npos ? std::string() : locale.locale.substr(underscore + 1);
    return VornFramework::SystemLanguageOfLocale(locale.language, region);
}

std::string DesktopDeviceLanguageSource::DeviceLanguageCode()
{
    return Vorn::ZEBConfig::ZEB_LANGUAGE();
}
} // namespace App
