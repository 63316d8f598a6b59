/*
 * Keeps the rating counters in memory and writes each change through to the preference store.
 * Building the object loads them and counts today as a play day, at most once per calendar date;
 * RateManager::Decide reads the results.
 */
#include "Features/Rate/RateData.h"

#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/DateTime.h"
#include "VornFramework/Utils/TimeUtil.h"

RateData::RateData(Engine::PreferenceStore& store, int64_t now) : _store(store)
{
    _gapDays = store.GetInt(GapDaysKey, 0);
    _hasShowRate = store.GetInt(HasShowRateKey, 0) == 1;
    _hasFinishRate = store.GetInt(HasFinishRateKey, 0) == 1;
    _lastGameTime = store.GetLong(LastGameTimeKey, 0);
    _lastPopRateTime = store.GetLong(LastPopRateTimeKey, 0);
    // Runs after the loads, since it compares with _lastGameTime and raises _gapDays.
    CountPlayDay(now);
}

int64_t RateData::LocalMidnight(int64_t time)
{
    return VornFramework::TimeUtil::GetTimeStamp(
        Vorn::DateTime::FromUnixSeconds(time, Vorn::EDateTimeKind::Local).Date());
}

int64_t RateData::LocalDayNumber(int64_t time)
{
    const Vorn::DateTime local = Vorn::DateTime::FromUnixSeconds(time, Vorn::EDateTimeKind::Local);
    // Relabels the local date as UTC, where each day has 86400 s, so the division is exact: 2
    // January 1970 gives 1 in any time zone.
    const Vorn::DateTime calendarDay(local.Year(), local.Month(), local.Day(), 0, 0, 0, 0,
                                     Vorn::EDateTimeKind::Utc);
    return calendarDay.ToUnixSeconds() / VornFramework::TimeUtil::DAY_TO_SECOND;
}

void RateData::CountPlayDay(int64_t now)
{
    // By calendar date, not by 86400 s between midnights: the day a clock springs forward is
    // only 23 hours long.
    if (LocalDayNumber(now) <= LocalDayNumber(_lastGameTime))
        return;
    // Count first, date second: a run that ends between the two writes counts the day again rather
    // than losing it.
    SetGapDays(_gapDays + 1);
    SetLastGameTime(LocalMidnight(now));
}

int32_t RateData::GetLastPopGapPassDays(int64_t now) const
{
    // A prompt shown on the 1st at 15:00 is 9 days 9 hours old at midnight on the 11th, so this
    // gives 9; the 12th gives 10. On the 1st itself the difference is negative and truncates to 0.
    const auto days = static_cast<int32_t>((LocalMidnight(now) - _lastPopRateTime) /
                                           VornFramework::TimeUtil::DAY_TO_SECOND);
    Vorn::Log::I("Rate", "评分间隔天数:{0}", days);
    return days;
}

void RateData::Write(const char* key, int64_t value)
{
    // Unix seconds outgrow 32 bits in January 2038; later times go through SetLong.
    if (value >= INT32_MIN && value <= INT32_MAX)
        _store.SetInt(key, static_cast<int>(value));
    else
        _store.SetLong(key, value);
    _store.Flush();
}

void RateData::SetGapDays(int32_t value)
{
    _gapDays = value;
    Write(GapDaysKey, value);
}

void RateData::SetHasShowRate(bool value)
{
    _hasShowRate = value;
    Write(HasShowRateKey, value ? 1 : 0);
}

void RateData::SetHasFinishRate(bool value)
{
    _hasFinishRate = value;
    Write(HasFinishRateKey, value ? 1 : 0);
}

void RateData::SetLastGameTime(int64_t value)
{
    _lastGameTime = value;
    Write(LastGameTimeKey, value);
}

void RateData::SetLastPopRateTime(int64_t value)
{
    _lastPopRateTime = value;
    Write(LastPopRateTimeKey, value);
}
