#pragma once

#include "Vorn.Runtime/Utils/DateTime.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace VornFramework
{
// The game's clock: whole-second Unix time stamps (64-bit) with the developer clock offset,
// local dates, and the short countdown texts of the event timers.
class TimeUtil
{
public:
    static constexpr int32_t MIN_TO_SECOND = 60;
    static constexpr int32_t HOUR_TO_MIN = 60;
    static constexpr int32_t HOUR_TO_SECOND = 3600;
    static constexpr int32_t DAY_TO_SECOND = 86400;
    static constexpr int32_t TICK_TO_SECOND = 10000000;
    // Seconds from 0001-01-01 to 1970-01-01.
    static constexpr int64_t STAMP_1970_1_1 = 62135596800LL;

    // The developer clock offset in seconds (the cheat menu's time page writes it).
    static inline std::atomic<int64_t> CHEAT_TIME_OFFSET{0};

    // 1970-01-01 00:00 UTC as a local date and time.
    static Vorn::DateTime START_TIME()
    {
        return Vorn::DateTime::FromUnixSeconds(0, Vorn::EDateTimeKind::Local);
    }
    static Vorn::DateTime UTC_START_TIME() { return Vorn::DateTime(1970, 1, 1); }

    // Now as Unix seconds plus the developer offset.
    static int64_t GetCurrentTimeStamp();
    // The instant as Unix seconds, without the offset (zone-less values count as local).
    static int64_t GetTimeStamp(const Vorn::DateTime& dateTime) { return dateTime.ToUnixSeconds(); }
    // The local date and time of a stamp, under the zone rule of that date.
    static Vorn::DateTime GetDateTime(int64_t timeStamp)
    {
        return Vorn::DateTime::FromUnixSeconds(timeStamp, Vorn::EDateTimeKind::Local);
    }
    // Local now, without the offset, as "yyyyMMddTHHmmss".
    static std::string GetFormatCurrentTime() { return Vorn::DateTime::Now().ToStampText(); }

    // "45s", "2m", "2m 5s", "1h", "1h 2m": the unit words are the terms "time_hour",
    // "time_minute" and "time_second" in the current language.
    static std::string GetShorthandTime(int64_t seconds);
    // The refresh step of a countdown text: 1 s below an hour, else 60 s.
    static int32_t GetTimeInterval(int64_t remainSeconds)
    {
        return remainSeconds < HOUR_TO_SECOND ? 1 : MIN_TO_SECOND;
    }
};
} // namespace VornFramework
