/*
 * Turns a position in time into eased progress of one cycle and passes it to the subclass through
 * ApplyProgress.
 */
#include "Engine/Tween/Tweener.h"

namespace Engine
{
namespace
{
EEase g_defaultEase = EEase::OutQuad;
} // namespace

EEase Tweener::DefaultEase()
{
    return g_defaultEase;
}

void Tweener::SetDefaultEase(EEase ease)
{
    g_defaultEase = ease;
}

Tweener::Tweener(float duration)
{
    _duration = duration > 0.0f ? ToMicros(duration) : 0;
    // Copied at construction, so a later SetDefaultEase leaves existing tweeners as they are.
    _ease = g_defaultEase;
}

bool Tweener::MoveTo(Cursor, Cursor to, bool, bool)
{
    Micros pos = to.pos;
    // Odd yoyo cycles run backwards: with a duration of 1000, position 200 in loop 1 is read as
    // 800.
    if (LoopType() == ELoopType::Yoyo && (to.loop % 2) == 1)
    {
        pos = _duration - pos;
    }
    const int64_t cycle = LoopType() == ELoopType::Incremental ? to.loop : 0;
    return ApplyProgress(EasedProgress(pos), cycle);
}
} // namespace Engine
