#include "Platform/Device/LocalDeviceInfoPlugin.h"

#include "Platform/Device/DesktopEnvironment.h"

#include <initializer_list>

namespace Platform
{
namespace
{
// A field must not carry the separator or control characters, or the answer splits wrongly.
std::string Field(const std::string& value)
{
    std::string out;
    for (char c : value)
        if (c != '$' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            out += c;
    return out;
}
} // namespace

std::optional<std::string> LocalDeviceInfoPlugin::GetDeviceInfo()
{
    DesktopEnvironment::Kernel kernel = DesktopEnvironment::CurrentKernel();
    DesktopEnvironment::Locale locale = DesktopEnvironment::CurrentLocale();
    std::string answer;
    bool first = true;
    for (const std::string& part : {kernel.sysname, locale.language, kernel.machine, kernel.release,
                                    DesktopEnvironment::TimeZoneName(), locale.locale, locale.country})
    {
        if (!first)
            answer += '$';
        answer += Field(part);
        first = false;
    }
    return answer;
}

std::optional<int> LocalDeviceInfoPlugin::GetSystemVersionSdkInt()
{
    return 0;
}

bool LocalDeviceInfoPlugin::ShowToast(const std::string& text)
{
    std::lock_guard lock(_mutex);
    _lastToast = text;
    return true;
}

std::string LocalDeviceInfoPlugin::LastToast() const
{
    std::lock_guard lock(_mutex);
    return _lastToast;
}
} // namespace Platform
