/*
 * Makes the tweens for UI components, each a getter and setter pair handed to Tweens::On, which
 * registers the tween and binds it to the component. The setters go through the component's own
 * methods, so whatever those do on a change also happens at each step. End values are passed on as
 * given, with no clamping at this level.
 */
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"

namespace Engine
{
// Fades through the group's single alpha value. The pointer type picks between this overload and
// the Graphic one.
Tweens::ValueTweenPtr<float> Tweens::Fade(CanvasGroup* target, float alpha, float duration)
{
    return Tweens::On<float>(
        target, [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, const float& a) { g.SetAlpha(a); }, alpha, duration, "Fade");
}

// Takes the current colour at each step and replaces only its alpha, so red, green and blue can be
// changed by other code during the fade.
Tweens::ValueTweenPtr<float> Tweens::Fade(Graphic* target, float alpha, float duration)
{
    return Tweens::On<float>(
        target, [](Graphic& g) { return g.GetColor().a; },
        [](Graphic& g, const float& a) { g.SetColor(g.GetColor().WithAlpha(a)); }, alpha, duration, "Fade");
}

// Writes alpha along with the colour, so it competes with a Fade on the same graphic. To keep the
// present alpha, pass a colour that carries it.
Tweens::ValueTweenPtr<Color> Tweens::ColorTo(Graphic* target, Color color, float duration)
{
    return Tweens::On<Color>(
        target, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, const Color& c) { g.SetColor(c); },
        color, duration, "ColorTo");
}

Tweens::ValueTweenPtr<float> Tweens::FillAmount(Image* target, float amount, float duration)
{
    return Tweens::On<float>(
        target, [](Image& i) { return i.FillAmount(); }, [](Image& i, const float& f) { i.SetFillAmount(f); },
        amount, duration, "FillAmount");
}

// Drives both axes in one tween, so one ease and one duration cover the whole scroll.
Tweens::ValueTweenPtr<Vector2> Tweens::NormalizedPos(ScrollRect* target, Vector2 position, float duration)
{
    return Tweens::On<Vector2>(
        target, [](ScrollRect& s) { return s.NormalizedPosition(); },
        [](ScrollRect& s, const Vector2& p) { s.SetNormalizedPosition(p); }, position, duration,
        "NormalizedPos");
}

// Reads and writes through the horizontal accessors alone, which lets each axis have its own
// duration and ease.
Tweens::ValueTweenPtr<float> Tweens::HorizontalNormalizedPos(ScrollRect* target, float position,
                                                             float duration)
{
    return Tweens::On<float>(
        target, [](ScrollRect& s) { return s.HorizontalNormalizedPosition(); },
        [](ScrollRect& s, const float& p) { s.SetHorizontalNormalizedPosition(p); }, position, duration,
        "HorizontalNormalizedPos");
}

Tweens::ValueTweenPtr<float> Tweens::VerticalNormalizedPos(ScrollRect* target, float position, float duration)
{
    return Tweens::On<float>(
        target, [](ScrollRect& s) { return s.VerticalNormalizedPosition(); },
        [](ScrollRect& s, const float& p) { s.SetVerticalNormalizedPosition(p); }, position, duration,
        "VerticalNormalizedPos");
}
} // namespace Engine
