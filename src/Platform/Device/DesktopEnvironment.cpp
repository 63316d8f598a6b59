#include "Platform/Device/DesktopEnvironment.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/utsname.h>
#include <system_error>

namespace Platform
{
namespace
{
std::string Trim(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return std::string(text.substr(begin, end - begin));
}

// "…/zoneinfo/Europe/Berlin" -> "Europe/Berlin"; other text unchanged.
std::string AfterZoneInfo(const std::string& path)
{
    constexpr std::string_view marker = "zoneinfo/";
    size_t at = path.rfind(marker);
    return at == std::string::npos ? path : path.substr(at + marker.size());
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

DesktopEnvironment::Locale DesktopEnvironment::ParseLocale(std::string_view value)
{
    std::string name(value.substr(0, value.find_first_of(".@")));
    if (name.empty() || name == "C" || name == "POSIX")
        return {"en", "en_US", "US"};
    Locale locale;
    size_t underscore = name.find('_');
    locale.language = Lower(name.substr(0, underscore));
    std::string country =
        underscore == std::string::npos ? std::string() : Upper(name.substr(underscore + 1));
    locale.locale = country.empty() ? locale.language : locale.language + "_" + country;
    locale.country = country.empty() ? "US" : country;
    return locale;
}

DesktopEnvironment::Locale DesktopEnvironment::CurrentLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (value && *value)
            return ParseLocale(value);
    }
    return ParseLocale("");
}

std::string DesktopEnvironment::TimeZoneName()
{
    if (const char* tz = std::getenv("TZ"); tz && *tz)
    {
        std::string name = tz[0] == ':' ? std::string(tz + 1) : std::string(tz);
        if (!name.empty())
            return AfterZoneInfo(name);
    }
    if (std::ifstream file("/etc/timezone"); file)
    {
        std::string line;
        std::getline(file, line);
        line = Trim(line);
        if (!line.empty())
            return line;
    }
    std::error_code ec;
    std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", ec);
    if (!ec && !target.empty())
        return AfterZoneInfo(target.string());
    return "UTC";
}

DesktopEnvironment::Kernel DesktopEnvironment::CurrentKernel()
{
    utsname names{};
    if (::uname(&names) != 0)
        return {"Linux", "", ""};
    return {names.sysname, names.release, names.machine};
}
} // namespace Platform
