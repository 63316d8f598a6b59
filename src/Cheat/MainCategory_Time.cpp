/*
 * Manages one signed offset in seconds, held in a cached member, in the preference store and in
 * TimeUtil. A button press passes through SetCheatTimeOffset, which updates all three, and then
 * refreshes the whole category. A stored offset reaches TimeUtil in a new run only when
 * ApplyStoredOffset is called, so that call belongs before code that relies on the shifted time.
 */
#include "Cheat/MainCategory_Time.h"

#include "Cheat/CheatController.h"
#include "Cheat/CheatTask.h"
#include "Cheat/CheatWindowData.h"
#include "Engine/Storage/PreferenceStore.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fmt/format.h>
#include <limits>

namespace VornFramework
{
namespace
{
constexpr const char* CATEGORY = "Time";

struct Step
{
    const char* title;
    int64_t seconds;
};

struct StepRow
{
    const char* title;
    std::array<Step, 3> steps;
};

constexpr int64_t M = TimeUtil::MIN_TO_SECOND;
constexpr int64_t H = TimeUtil::HOUR_TO_SECOND;
constexpr int64_t D = TimeUtil::DAY_TO_SECOND;

constexpr std::array<StepRow, 6> STEP_ROWS{{
    {"偏移-m", {{{"-1m", -1 * M}, {"-10m", -10 * M}, {"-30m", -30 * M}}}},
    {"偏移-h", {{{"-1h", -1 * H}, {"-6h", -6 * H}, {"-12h", -12 * H}}}},
    {"偏移-d", {{{"-1d", -1 * D}, {"-2d", -2 * D}, {"-3d", -3 * D}}}},
    {"偏移+m", {{{"+1m", 1 * M}, {"+10m", 10 * M}, {"+30m", 30 * M}}}},
    {"偏移+h", {{{"+1h", 1 * H}, {"+6h", 6 * H}, {"+12h", 12 * H}}}},
    {"偏移+d", {{{"+1d", 1 * D}, {"+2d", 2 * D}, {"+3d", 3 * D}}}},
}};

// Refreshes the whole category and not just the pressed row, because the offset and clock labels
// sit in other rows than the step buttons.
void RefreshRows(CheatTask& task)
{
    if (task.ParentWindowData != nullptr)
        task.ParentWindowData->RefreshControl(CATEGORY);
}

Vorn::DateTime Clock()
{
    return TimeUtil::GetDateTime(TimeUtil::GetCurrentTimeStamp());
}
} // namespace

// The first call loads the stored value, or 0 if there is none; later calls use the cached one.
int64_t MainCategory_Time::CheatTimeOffset()
{
    if (!_cheatTimeOffset)
        _cheatTimeOffset = Engine::PreferenceStore::Default().GetInt(OffsetKey, 0);
    return *_cheatTimeOffset;
}

// The store takes a 32-bit number, so the value is limited before the cast: 3000000000 becomes
// 2147483647. The limited value goes to all three places, which keeps them equal.
void MainCategory_Time::SetCheatTimeOffset(int64_t seconds)
{
    const int64_t clamped = std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max());
    _cheatTimeOffset = clamped;
    Engine::PreferenceStore::Default().SetInt(OffsetKey, static_cast<int32_t>(clamped));
    TimeUtil::CHEAT_TIME_OFFSET = clamped;
}

void MainCategory_Time::ApplyStoredOffset()
{
    TimeUtil::CHEAT_TIME_OFFSET = CheatTimeOffset();
}

std::string MainCategory_Time::WeekClockText()
{
    static constexpr std::array<const char*, 7> DAYS{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
    const Vorn::DateTime now = Clock();
    const std::chrono::year_month_day date{std::chrono::year(now.Year()),
                                           std::chrono::month(static_cast<unsigned>(now.Month())),
                                           std::chrono::day(static_cast<unsigned>(now.Day()))};
    // The weekday is computed from the calendar date. Its C encoding counts from Sunday as 0,
    // which is why DAYS starts with Sunday: 1 January 2024 gives 1, Monday.
    const std::chrono::weekday weekday{std::chrono::sys_days(date)};
    // Hour and minute are not padded, so five past nine on a Monday reads "Monday 9 5".
    return fmt::format("{0} {1} {2}", DAYS[weekday.c_encoding()], now.Hour(), now.Minute());
}

std::string MainCategory_Time::DateTimeText()
{
    const Vorn::DateTime now = Clock();
    // Month comes first and fields are padded: 7 March 2024 reads "03/07/2024 09:05:00" at five
    // past nine.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", now.Month(), now.Day(), now.Year(), now.Hour(),
                       now.Minute(), now.Second());
}

void MainCategory_Time::InitCategory(CheatController& manager)
{
    manager.AddMainTask(CATEGORY, "时间偏移")
        .AppendLabel([] { return std::to_string(CheatTimeOffset()); })
        .AppendLabel([] { return WeekClockText(); })
        .AppendButton("刷新", RefreshRows);
    manager.AddMainTask(CATEGORY, "游戏时间")
        .AppendLabel([] { return DateTimeText(); })
        .AppendButton("Reset",
                      [](CheatTask& task)
                      {
                          // Goes through the setter, so the stored offset is reset as well.
                          SetCheatTimeOffset(0);
                          RefreshRows(task);
                      });
    for (const StepRow& row : STEP_ROWS)
    {
        CheatTask& task = manager.AddMainTask(CATEGORY, row.title);
        for (const Step& step : row.steps)
            task.AppendButton(step.title,
                              [seconds = step.seconds](CheatTask& pressed)
                              {
                                  // Steps add to the present offset: "+1d" followed by "-1d"
                                  // returns to the starting value, unless the 32-bit limit cut one
                                  // of them.
                                  SetCheatTimeOffset(CheatTimeOffset() + seconds);
                                  RefreshRows(pressed);
                              });
    }
}
} // namespace VornFramework
