#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace Engine
{
class PreferenceStore;
}

// The win-streak's three stored values, each under its own preference key, read once and
// written through at once.
class LevelRushData
{
public:
    static constexpr const char* RushLevelKey = "_rushLevel";
    static constexpr const char* RushEndTimeStampKey = "_rushEndTimeStamp";
    static constexpr const char* InRushLevelQuitKey = "_inRushLevelQuit";

    // The store is asked for each time (a new run may open another); `windowSeconds` gives the
    // current window length, `now` the game clock.
    LevelRushData(std::function<Engine::PreferenceStore&()> store, std::function<int64_t()> windowSeconds,
                  std::function<int64_t()> now);

    int32_t RushLevel();
    void SetRushLevel(int32_t value);
    // The end of the current window; the first read without a stored one starts a window now.
    int64_t RushEndTimeStamp();
    void SetRushEndTimeStamp(int64_t value);
    bool InRushLevelQuit();
    void SetInRushLevelQuit(bool value);

    // The streak broken: back to 0, no level running.
    void FailReset();
    // The window over: the streak broken and a new window from now.
    void OverReset();
    // A new window from now, the streak kept.
    void MoreThanResetEndTime();

private:
    void Write(const char* key, int32_t value);

    std::function<Engine::PreferenceStore&()> _store;
    std::function<int64_t()> _windowSeconds;
    std::function<int64_t()> _now;
    std::optional<int32_t> _rushLevel;
    std::optional<int64_t> _rushEndTimeStamp;
    std::optional<bool> _inRushLevelQuit;
};
