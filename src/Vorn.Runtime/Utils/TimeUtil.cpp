/*
 * Takes the current stamp from WallClock, so a pinned clock fixes it too.
 */
#include "Vorn.Runtime/Utils/TimeUtil.h"

#include "Vorn.Runtime/Utils/WallClock.h"

namespace Vorn
{
int64_t TimeUtil::GetCurrentTimeStamp()
{
    return WallClock::NowMilliseconds();
}
} // namespace Vorn
