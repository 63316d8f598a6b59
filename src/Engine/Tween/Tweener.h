#pragma once

#include "Engine/Tween/Tween.h"

namespace Engine
{
// A tween of one thing over one duration (a value, a position along a path, a shake), as
// opposed to a Sequence of tweens. Subclasses turn eased progress into the applied value.
class Tweener : public Tween
{
public:
    // The ease a new tweener starts with (quadratic ease-out unless changed).
    static EEase DefaultEase();
    static void SetDefaultEase(EEase ease);

protected:
    explicit Tweener(float duration);

    // Applies eased progress (0 at the start of a cycle, 1 at its end, beyond for overshooting
    // eases) of the given cycle; cycle counts only matter to incremental loops.
    virtual bool ApplyProgress(double eased, int64_t cycle) = 0;

private:
    bool MoveTo(Cursor from, Cursor to, bool inclusive, bool callbacks) final;
};
} // namespace Engine
