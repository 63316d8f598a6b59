#pragma once

#include <string>
#include <string_view>

namespace Platform
{
// The desktop's own answers to what a phone reports about itself: the kernel (uname), the locale
// environment and the time zone.
class DesktopEnvironment
{
public:
    struct Locale
    {
        // "en"
        std::string language;
        // "en_US"
        std::string locale;
        // "US"; "US" also when the locale names no country (as the invariant culture does).
        std::string country;
    };
    struct Kernel
    {
        std::string sysname;
        std::string release;
        std::string machine;
    };

    // From LC_ALL, LC_MESSAGES or LANG, the first that is set.
    static Locale CurrentLocale();
    // "de_DE.UTF-8@euro" -> de, de_DE, DE; "C", "POSIX" and empty -> en, en_US, US.
    static Locale ParseLocale(std::string_view value);
    // An IANA name ("Europe/Berlin") from TZ, /etc/timezone or /etc/localtime; "UTC" when none.
    static std::string TimeZoneName();
    static Kernel CurrentKernel();
};
} // namespace Platform
