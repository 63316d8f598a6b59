#pragma once

#include "Engine/Render/Color.h"
#include "Engine/Tween/Tweener.h"

#include <cmath>
#include <functional>

namespace Engine
{
// How a value type is blended. Anything with +, - and * float works as is.
template <typename T> struct TweenValueTraits
{
    static T Change(const T& from, const T& to) { return to - from; }
    static T At(const T& start, const T& change, double k) { return start + change * static_cast<float>(k); }
};

// Whole numbers are rounded, so a count from 5 to 10 shows every number on the way.
template <> struct TweenValueTraits<int>
{
    static int Change(int from, int to) { return to - from; }
    static int At(int start, int change, double k)
    {
        return start + static_cast<int>(std::lround(static_cast<double>(change) * k));
    }
};

template <> struct TweenValueTraits<Color>
{
    static Color Change(const Color& f, const Color& t)
    {
        return {t.r - f.r, t.g - f.g, t.b - f.b, t.a - f.a};
    }
    static Color At(const Color& s, const Color& c, double k)
    {
        const float f = static_cast<float>(k);
        return {s.r + c.r * f, s.g + c.g * f, s.b + c.b * f, s.a + c.a * f};
    }
};

// Tweens whatever a getter reads and a setter writes, from the value found when the tween
// first plays to an end value. Made by Tweens::To and the component shortcuts in Tweens.
template <typename T> class ValueTween final : public Tweener
{
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Traits = TweenValueTraits<T>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tweener(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end)
    {
    }

    // The end value is read as an offset from the start value (turn by 720 degrees, say).
    std::shared_ptr<ValueTween<T>> SetRelative(bool relative = true)
    {
        _relative = relative;
        return std::static_pointer_cast<ValueTween<T>>(shared_from_this());
    }

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    bool Startup() override
    {
        if (!_getter || !_setter)
        {
            return false;
        }
        _start = _getter();
        _change = _relative ? _end : Traits::Change(_start, _end);
        return true;
    }

    bool ApplyProgress(double eased, int64_t cycle) override
    {
        if (!_setter)
        {
            return false;
        }
        _setter(Traits::At(_start, _change, eased + static_cast<double>(cycle)));
        return true;
    }

    void Release() override
    {
        Tweener::Release();
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    Getter _getter;
    Setter _setter;
    T _end;
    T _start{};
    T _change{};
    bool _relative = false;
};
} // namespace Engine
