/*
 * Converts between instants, held as milliseconds since 1970, and calendar fields. A time from the
 * clock or a caller goes through FromUnixMilliseconds, which splits it by the C library's zone
 * rules for Local and by its own day arithmetic for other kinds. ToUnixMilliseconds goes the other
 * way, and AddSeconds chains the two. The stamp text functions work on the fields alone and never
 * touch a zone.
 */
#include "Vorn.Runtime/Utils/DateTime.h"

#include "Vorn.Runtime/Utils/WallClock.h"

#include <cstdio>
#include <ctime>

namespace Vorn
{
namespace
{
// Rounds down where plain division rounds toward zero, so times before 1970 split correctly: -1 /
// 1000 gives -1 here, not 0.
int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d)
{
    // Years are counted from March, which puts the leap day last. For 1970-01-01, y becomes 1969,
    // era 4, yoe 369, doy 306 and doe 135080, so the result is 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d)
{
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters only on the final day
    // of an era: doe 146096 gives 145999 / 365 = 399, and without it the year would come out as
    // 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   EDateTimeKind kind)
    : _year(year), _month(month), _day(day), _hour(hour), _minute(minute), _second(second),
      _millisecond(millisecond), _kind(kind)
{
}

DateTime DateTime::Now()
{
    return FromUnixMilliseconds(WallClock::NowMilliseconds(), EDateTimeKind::Local);
}
DateTime DateTime::UtcNow()
{
    return FromUnixMilliseconds(WallClock::NowMilliseconds(), EDateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, EDateTimeKind kind)
{
    return FromUnixMilliseconds(seconds * 1000, kind);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds, EDateTimeKind kind)
{
    // -1 ms becomes second -1 with ms 999, the last millisecond of 1969, so ms stays within 0 to
    // 999.
    int64_t seconds = FloorDiv(milliseconds, 1000);
    int ms = static_cast<int>(milliseconds - seconds * 1000);
    if (kind == EDateTimeKind::Local)
    {
        std::time_t t = static_cast<std::time_t>(seconds);
        std::tm local{};
        localtime_r(&t, &local);
        return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec, ms, kind);
    }
    int64_t days = FloorDiv(seconds, 86400);
    int64_t rest = seconds - days * 86400;
    int y = 0;
    int m = 0;
    int d = 0;
    CivilFromDays(days, y, m, d);
    return DateTime(y, m, d, static_cast<int>(rest / 3600), static_cast<int>(rest % 3600 / 60),
                    static_cast<int>(rest % 60), ms, kind);
}

int64_t DateTime::ToUnixSeconds() const
{
    // Floors like FromUnixMilliseconds, so an instant of -1 ms belongs to second -1.
    return FloorDiv(ToUnixMilliseconds(), 1000);
}

int64_t DateTime::ToUnixMilliseconds() const
{
    int64_t seconds = 0;
    if (_kind == EDateTimeKind::Utc)
    {
        seconds = DaysFromCivil(_year, _month, _day) * 86400 + _hour * 3600 + _minute * 60 + _second;
    }
    else
    {
        std::tm local{};
        local.tm_year = _year - 1900;
        local.tm_mon = _month - 1;
        local.tm_mday = _day;
        local.tm_hour = _hour;
        local.tm_min = _minute;
        local.tm_sec = _second;
        local.tm_isdst = -1; // let the zone rule of that date decide
        seconds = static_cast<int64_t>(std::mktime(&local));
    }
    return seconds * 1000 + _millisecond;
}

DateTime DateTime::Date() const
{
    return DateTime(_year, _month, _day, 0, 0, 0, 0, _kind);
}

DateTime DateTime::AddSeconds(int64_t seconds) const
{
    // ToUnixMilliseconds reads these values in the device zone, but FromUnixMilliseconds splits
    // them as UTC. On the common path, 10:00 plus 0 seconds would become 08:00 in a zone two hours
    // ahead of UTC.
    if (_kind == EDateTimeKind::Unspecified)
    {
        // Zone-less values move on the calendar, without any zone rule.
        DateTime asUtc(_year, _month, _day, _hour, _minute, _second, _millisecond, EDateTimeKind::Utc);
        DateTime moved =
            FromUnixMilliseconds(asUtc.ToUnixMilliseconds() + seconds * 1000, EDateTimeKind::Utc);
        moved._kind = EDateTimeKind::Unspecified;
        return moved;
    }
    return FromUnixMilliseconds(ToUnixMilliseconds() + seconds * 1000, _kind);
}

std::string DateTime::ToStampText() const
{
    // Milliseconds and kind are not written, so a reader must supply the kind again.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d%02d%02d", _year, _month, _day, _hour, _minute,
                  _second);
    return buffer;
}

std::optional<DateTime> DateTime::ParseStampText(std::string_view text, EDateTimeKind kind)
{
    // The length test comes first so that text[8] exists.
    if (text.size() != 15 || text[8] != 'T')
        return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // Must pass before number() runs, since that subtracts '0' without checking; signs and
        // spaces fail here too.
        if (i != 8 && (text[i] < '0' || text[i] > '9'))
            return std::nullopt;
    }
    auto number = [&](size_t at, size_t len)
    {
        int value = 0;
        for (size_t i = at; i < at + len; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    int year = number(0, 4);
    int month = number(4, 2);
    int day = number(6, 2);
    int hour = number(9, 2);
    int minute = number(11, 2);
    int second = number(13, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // A day past the month's end (30 February) changes month when it goes round the calendar.
    int y = 0;
    int m = 0;
    int d = 0;
    CivilFromDays(DaysFromCivil(year, month, day), y, m, d);
    // 20240229 comes back unchanged, while 20230229 comes back as 1 March and is refused.
    if (y != year || m != month || d != day)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, 0, kind);
}
} // namespace Vorn
