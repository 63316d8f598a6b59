#pragma once

#include <cstdint>

namespace Engine
{
class PreferenceStore;
}

// The rating prompt's counters, each under its own preference key and written at once.
class RateData
{
public:
    static constexpr const char* GapDaysKey = "rate_gapDays";
    static constexpr const char* HasShowRateKey = "rate_hasShowRate";
    static constexpr const char* HasFinishRateKey = "rate_hasFinishRate";
    static constexpr const char* LastGameTimeKey = "rate_lastGameTime";
    static constexpr const char* LastPopRateTimeKey = "rate_lastPopRateTime";

    // Reads the five keys, then counts the day of `now` (device Unix seconds) as a play day when
    // its local calendar date is later than the last counted one.
    RateData(Engine::PreferenceStore& store, int64_t now);

    int32_t GapDays() const { return _gapDays; }
    bool HasShowRate() const { return _hasShowRate; }
    bool HasFinishRate() const { return _hasFinishRate; }
    // Local midnight of the last counted day.
    int64_t LastGameTime() const { return _lastGameTime; }
    // When the prompt last showed (developer clock offset included).
    int64_t LastPopRateTime() const { return _lastPopRateTime; }

    void SetGapDays(int32_t value);
    void SetHasShowRate(bool value);
    void SetHasFinishRate(bool value);
    void SetLastGameTime(int64_t value);
    void SetLastPopRateTime(int64_t value);

    // Whole days from the last prompt to the local midnight of `now`, truncated; logged.
    int32_t GetLastPopGapPassDays(int64_t now) const;

    // Unix seconds of the local midnight that starts the calendar day of `time`.
    static int64_t LocalMidnight(int64_t time);
    // The local calendar date of `time` as a day number (days since 1970-01-01 on the calendar).
    static int64_t LocalDayNumber(int64_t time);

private:
    void CountPlayDay(int64_t now);
    void Write(const char* key, int64_t value);

    Engine::PreferenceStore& _store;
    int32_t _gapDays = 0;
    bool _hasShowRate = false;
    bool _hasFinishRate = false;
    int64_t _lastGameTime = 0;
    int64_t _lastPopRateTime = 0;
};
