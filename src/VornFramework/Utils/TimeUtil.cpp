/*
 * Adds the developer offset to the wall clock and turns second counts into texts of at most two
 * units.
 */
#include "VornFramework/Utils/TimeUtil.h"

#include "Vorn.Runtime/Log/SafeFormat.h"
#include "Vorn.Runtime/Utils/WallClock.h"
#include "VornFramework/Utils/TermTranslator.h"

namespace VornFramework
{
int64_t TimeUtil::GetCurrentTimeStamp()
{
    return Vorn::WallClock::NowSeconds() + CHEAT_TIME_OFFSET.load();
}

std::string TimeUtil::GetShorthandTime(int64_t seconds)
{
    // Negative counts also end here and are printed as they are, so -5 gives "-5" and the second's
    // word.
    if (seconds < MIN_TO_SECOND)
        return Vorn::SafeFormat("{0}{1}", seconds, TermTranslator::Translate("time_second"));
    if (seconds < HOUR_TO_SECOND)
    {
        int64_t m = seconds / MIN_TO_SECOND;
        int64_t r = seconds % MIN_TO_SECOND;
        if (r == 0)
            return Vorn::SafeFormat("{0}{1}", m, TermTranslator::Translate("time_minute"));
        return Vorn::SafeFormat("{0}{2} {1}{3}", m, r, TermTranslator::Translate("time_minute"),
                                TermTranslator::Translate("time_second"));
    }
    int64_t h = seconds / HOUR_TO_SECOND;
    // Leftover seconds are dropped, not rounded: 3725 leaves 125, so m = 2, while 3659 leaves 59,
    // so m = 0 and the hour stands alone.
    int64_t m = seconds % HOUR_TO_SECOND / MIN_TO_SECOND;
    if (m == 0)
        return Vorn::SafeFormat("{0}{1}", h, TermTranslator::Translate("time_hour"));
    return Vorn::SafeFormat("{0}{2} {1}{3}", h, m, TermTranslator::Translate("time_hour"),
                            TermTranslator::Translate("time_minute"));
}
} // namespace VornFramework
