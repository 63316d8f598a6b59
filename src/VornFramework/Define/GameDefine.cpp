/*
 * Holds the shared generator in a function-local static, so callers advance one sequence.
 */
#include "VornFramework/Define/GameDefine.h"

#include "VornFramework/Utils/TimeUtil.h"

Vorn::Random& GameDefine::GameRandom()
{
    static Vorn::Random random(static_cast<uint64_t>(VornFramework::TimeUtil::GetCurrentTimeStamp()));
    return random;
}
