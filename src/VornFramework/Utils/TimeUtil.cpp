#include "VornFramework/Utils/TimeUtil.h"

#include "Vorn.Runtime/Log/SafeFormat.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <mutex>

namespace VornFramework
{
namespace
{
std::mutex gTranslatorMutex;
std::function<std::string(const std::string&)> gTranslator;

std::string Term(const std::string& key)
{
    std::function<std::string(const std::string&)> translate;
    {
        std::lock_guard lock(gTranslatorMutex);
        translate = gTranslator;
    }
    return translate ? translate(key) : key;
}
} // namespace

int64_t TimeUtil::GetCurrentTimeStamp()
{
    return Vorn::WallClock::NowSeconds() + CHEAT_TIME_OFFSET.load();
}

std::string TimeUtil::GetShorthandTime(int64_t seconds)
{
    if (seconds < MIN_TO_SECOND)
        return Vorn::SafeFormat("{0}{1}", seconds, Term("time_second"));
    if (seconds < HOUR_TO_SECOND)
    {
        int64_t m = seconds / MIN_TO_SECOND;
        int64_t r = seconds % MIN_TO_SECOND;
        if (r == 0)
            return Vorn::SafeFormat("{0}{1}", m, Term("time_minute"));
        return Vorn::SafeFormat("{0}{2} {1}{3}", m, r, Term("time_minute"), Term("time_second"));
    }
    int64_t h = seconds / HOUR_TO_SECOND;
    int64_t m = seconds % HOUR_TO_SECOND / MIN_TO_SECOND;
    if (m == 0)
        return Vorn::SafeFormat("{0}{1}", h, Term("time_hour"));
    return Vorn::SafeFormat("{0}{2} {1}{3}", h, m, Term("time_hour"), Term("time_minute"));
}

void TimeUtil::SetTermTranslator(std::function<std::string(const std::string&)> translate)
{
    std::lock_guard lock(gTranslatorMutex);
    gTranslator = std::move(translate);
}
} // namespace VornFramework
