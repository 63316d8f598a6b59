/*
 * Caches the three streak values in memory over a preference store. A getter fills its optional on
 * the first read and answers from it afterwards, while a setter updates the optional and then
 * writes and flushes through Write. A change made to the store by other code is therefore not seen
 * once a value has been read. The resets are built from the setters, so they reach the store too.
 */
#include "Features/LevelRush/LevelRushData.h"

#include "Engine/Storage/PreferenceStore.h"

#include <algorithm>
#include <limits>

namespace
{
// The end stamp is kept as a 32-bit int under its key, as every earlier version stored it; a
// time past that range is pinned to its edge rather than wrapped into the past.
int32_t ClampToStored(int64_t stamp)
{
    // A stamp of 2147483648 is held as 2147483647; the comparison runs in 64 bits, before the
    // narrowing.
    return static_cast<int32_t>(
        std::clamp<int64_t>(stamp, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
} // namespace

LevelRushData::LevelRushData(std::function<Engine::PreferenceStore&()> store,
                             std::function<int64_t()> windowSeconds, std::function<int64_t()> now)
    : _store(std::move(store)), _windowSeconds(std::move(windowSeconds)), _now(std::move(now))
{
}

void LevelRushData::Write(const char* key, int32_t value)
{
    Engine::PreferenceStore& store = _store();
    store.SetInt(key, value);
    store.Flush();
}

int32_t LevelRushData::RushLevel()
{
    if (!_rushLevel)
        _rushLevel = _store().GetInt(RushLevelKey, 0);
    return *_rushLevel;
}

void LevelRushData::SetRushLevel(int32_t value)
{
    _rushLevel = value;
    Write(RushLevelKey, value);
}

int64_t LevelRushData::RushEndTimeStamp()
{
    if (!_rushEndTimeStamp)
    {
        // Asking for the key tells a stored 0 from no value at all. The other branch fills the
        // optional through the setter, so the dereference below holds either way.
        if (_store().HasKey(RushEndTimeStampKey))
            _rushEndTimeStamp = _store().GetLong(RushEndTimeStampKey, 0);
        else
            SetRushEndTimeStamp(_now() + _windowSeconds());
    }
    return *_rushEndTimeStamp;
}

void LevelRushData::SetRushEndTimeStamp(int64_t value)
{
    const int32_t stored = ClampToStored(value);
    // The clamped value is cached, not the one passed in, so memory matches what was written.
    _rushEndTimeStamp = stored;
    Write(RushEndTimeStampKey, stored);
}

bool LevelRushData::InRushLevelQuit()
{
    if (!_inRushLevelQuit)
        _inRushLevelQuit = _store().GetInt(InRushLevelQuitKey, 0) == 1;
    return *_inRushLevelQuit;
}

void LevelRushData::SetInRushLevelQuit(bool value)
{
    _inRushLevelQuit = value;
    Write(InRushLevelQuitKey, value ? 1 : 0);
}

void LevelRushData::FailReset()
{
    SetRushLevel(0);
    SetInRushLevelQuit(false);
}

void LevelRushData::OverReset()
{
    FailReset();
    MoreThanResetEndTime();
}

void LevelRushData::MoreThanResetEndTime()
{
    SetRushEndTimeStamp(_now() + _windowSeconds());
}
