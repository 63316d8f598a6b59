#include "Features/Rate/RateData.h"

#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Log/Log.h"

#include <ctime>

namespace
{
constexpr int64_t kDaySeconds = 86400;

std::tm LocalTime(int64_t time)
{
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
} // namespace

RateData::RateData(Engine::PreferenceStore& store, int64_t now) : _store(store)
{
    _gapDays = store.GetInt(GapDaysKey, 0);
    _hasShowRate = store.GetInt(HasShowRateKey, 0) == 1;
    _hasFinishRate = store.GetInt(HasFinishRateKey, 0) == 1;
    _lastGameTime = store.GetLong(LastGameTimeKey, 0);
    _lastPopRateTime = store.GetLong(LastPopRateTimeKey, 0);
    CountPlayDay(now);
}

int64_t RateData::LocalMidnight(int64_t time)
{
    std::tm local = LocalTime(time);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

int64_t RateData::LocalDayNumber(int64_t time)
{
    const std::tm local = LocalTime(time);
    return DaysFromCivil(local.tm_year + 1900LL, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

void RateData::CountPlayDay(int64_t now)
{
    // By calendar date, not by 86400 s between midnights: the day a clock springs forward is
    // only 23 hours long.
    if (LocalDayNumber(now) <= LocalDayNumber(_lastGameTime))
        return;
    SetGapDays(_gapDays + 1);
    SetLastGameTime(LocalMidnight(now));
}

int32_t RateData::GetLastPopGapPassDays(int64_t now) const
{
    const auto days = static_cast<int32_t>((LocalMidnight(now) - _lastPopRateTime) / kDaySeconds);
    Vorn::Log::I("Rate", "评分间隔天数:{0}", days);
    return days;
}

void RateData::Write(const char* key, int64_t value)
{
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
