#pragma once

#include "Vorn.Runtime/Utils/DateTime.h"

#include <cstdint>
#include <string>

namespace Vorn
{
// The SDK's time stamps: Unix milliseconds (64-bit), from the wall clock tests can pin.
class TimeUtil
{
public:
    static constexpr int32_t MIN_TO_SECOND = 60;
    static constexpr int32_t HOUR_TO_MIN = 60;
    static constexpr int32_t HOUR_TO_SECOND = 3600;
    static constexpr int32_t DAY_TO_SECOND = 86400;
    static constexpr int32_t TICK_TO_MILLISECOND = 10000;
    // Milliseconds from 0001-01-01 to 1970-01-01.
    static constexpr int64_t STAMP_1970_1_1 = 62135596800000LL;

    // 1970-01-01 00:00 UTC as a local date and time.
    static DateTime START_TIME() { return DateTime::FromUnixSeconds(0, EDateTimeKind::Local); }
    // 1970-01-01 00:00 without a zone.
    static DateTime UTC_START_TIME() { return DateTime(1970, 1, 1); }

    static int64_t GetTimeStamp(const DateTime& dateTime) { return dateTime.ToUnixMilliseconds(); }
    static int64_t GetCurrentTimeStamp();
    static int64_t GetCurrentTimeStampSecond() { return GetCurrentTimeStamp() / 1000; }
    static std::string GetTimeStampString(const DateTime& dateTime)
    {
        return std::to_string(GetTimeStamp(dateTime));
    }
    // 1970-01-01 UTC plus the milliseconds.
    static DateTime ConvertTimeSpanToDateTime(int64_t milliseconds)
    {
        return DateTime::FromUnixMilliseconds(milliseconds, EDateTimeKind::Utc);
    }
    // Local now as "yyyyMMddTHHmmss".
    static std::string GetFormatCurrentTime() { return DateTime::Now().ToStampText(); }
};
} // namespace Vorn
