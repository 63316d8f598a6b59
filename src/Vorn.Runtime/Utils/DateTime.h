#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn
{
enum class EDateTimeKind
{
    // No zone: converted as local time when an instant is needed.
    Unspecified,
    Utc,
    Local,
};

// A calendar date and time of day (to the millisecond) with its kind. Local values are made
// and read with the device zone's rule for that very date (localtime_r / mktime), so daylight
// saving is right on both sides of every change.
class DateTime
{
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             EDateTimeKind kind = EDateTimeKind::Unspecified);

    // Now from the wall clock (which tests pin).
    static DateTime Now();
    static DateTime UtcNow();

    static DateTime FromUnixSeconds(int64_t seconds, EDateTimeKind kind);
    static DateTime FromUnixMilliseconds(int64_t milliseconds, EDateTimeKind kind);
    // The instant as Unix time; local and unspecified values are read in the device zone.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    // Midnight of the same day, same kind.
    DateTime Date() const;
    // The instant that many seconds later, expressed in the same kind.
    DateTime AddSeconds(int64_t seconds) const;
    DateTime ToLocalTime() const { return FromUnixMilliseconds(ToUnixMilliseconds(), EDateTimeKind::Local); }
    DateTime ToUniversalTime() const
    {
        return FromUnixMilliseconds(ToUnixMilliseconds(), EDateTimeKind::Utc);
    }

    // "yyyyMMddTHHmmss", digits only, the invariant form used in file names and stored stamps.
    std::string ToStampText() const;
    // Exactly "yyyyMMddTHHmmss" naming a real date and time; nullopt for anything else.
    static std::optional<DateTime> ParseStampText(std::string_view text, EDateTimeKind kind);

    int Year() const { return _year; }
    int Month() const { return _month; }
    int Day() const { return _day; }
    int Hour() const { return _hour; }
    int Minute() const { return _minute; }
    int Second() const { return _second; }
    int Millisecond() const { return _millisecond; }
    EDateTimeKind Kind() const { return _kind; }

    auto operator<=>(const DateTime&) const = default;

private:
    int _year = 1;
    int _month = 1;
    int _day = 1;
    int _hour = 0;
    int _minute = 0;
    int _second = 0;
    int _millisecond = 0;
    EDateTimeKind _kind = EDateTimeKind::Unspecified;
};
} // namespace Vorn
