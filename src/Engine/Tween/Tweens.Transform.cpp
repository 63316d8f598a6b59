/*
 * Makes the tweens that move, scale and turn a transform. Each shortcut gives Tweens::On a getter,
 * a setter and an end value, and On creates, registers and binds the tween; paths do the same
 * through MakePath. Single-axis setters reread the whole vector at every step, so tweens on
 * different axes of one property can run together. Tweens that write the same component overwrite
 * each other, and the one later in the manager's list wins the frame.
 */
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace Engine
{
namespace
{
// Every shortcut reads and writes through the raw pointer only while its target lives: the
// tween checks the target before each step.

std::shared_ptr<PathTween> MakePath(const char* what, Transform* target, bool local,
                                    std::vector<Vector3> points, float duration, EPathType type,
                                    int resolution)
{
    // Getter and setter must use the same space, the one the points are given in; mixing them
    // would make the object jump when its parent is not at the origin. Nothing here dereferences
    // target, so a null one gets as far as Bind, which logs it.
    auto tween = std::make_shared<PathTween>([target, local]
                                             { return local ? target->LocalPosition() : target->Position(); },
                                             [target, local](const Vector3& p)
                                             {
                                                 if (local)
                                                 {
                                                     target->SetLocalPosition(p);
                                                 }
                                                 else
                                                 {
                                                     target->SetPosition(p);
                                                 }
                                             },
                                             std::move(points), duration, type, resolution);
    // The name in what appears only in the warning for a missing target, so it should match the
    // public shortcut.
    Tweens::Bind(*tween, target, what);
    TweenManager::Instance().Add(tween);
    return tween;
}
} // namespace

// Writes all three world axes at every step, so a change made elsewhere to any of them is
// overwritten while the tween plays.
Tweens::ValueTweenPtr<Vector3> Tweens::Move(Transform* target, Vector3 to, float duration)
{
    return Tweens::On<Vector3>(
        target, [](Transform& t) { return t.Position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); }, to, duration, "Move");
}

// Writes the same whole vector as PunchPosition and ShakePosition. Those two restore the position
// they started from, so overlapping them with this move can undo part of it.
Tweens::ValueTweenPtr<Vector3> Tweens::LocalMove(Transform* target, Vector3 to, float duration)
{
    return Tweens::On<Vector3>(
        target, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }, to, duration, "LocalMove");
}

Tweens::ValueTweenPtr<float> Tweens::LocalMoveX(Transform* target, float to, float duration)
{
    return Tweens::On<float>(
        target, [](Transform& t) { return t.LocalPosition().x; },
        [](Transform& t, const float& x)
        {
            // Reads the position anew instead of keeping a copy from the start: (1, 2, 3) with x =
            // 5 becomes (5, 2, 3), and changes made meanwhile to y and z survive.
            Vector3 p = t.LocalPosition();
            p.x = x;
            t.SetLocalPosition(p);
        },
        to, duration, "LocalMoveX");
}

Tweens::ValueTweenPtr<float> Tweens::LocalMoveY(Transform* target, float to, float duration)
{
    return Tweens::On<float>(
        target, [](Transform& t) { return t.LocalPosition().y; },
        [](Transform& t, const float& y)
        {
            // Keeps the x that a LocalMoveX may have written earlier in the same frame: after it
            // set (5, 2, 3), y = 7 gives (5, 7, 3).
            Vector3 p = t.LocalPosition();
            p.y = y;
            t.SetLocalPosition(p);
        },
        to, duration, "LocalMoveY");
}

// Animates the anchored position, both axes at once. The component's full header is needed in this
// file because On converts the pointer to Object for Bind, while Tweens.h only declares the class.
Tweens::ValueTweenPtr<Vector2> Tweens::AnchorPos(RectTransform* target, Vector2 to, float duration)
{
    return Tweens::On<Vector2>(
        target, [](RectTransform& t) { return t.AnchoredPosition(); },
        [](RectTransform& t, const Vector2& v) { t.SetAnchoredPosition(v); }, to, duration, "AnchorPos");
}

Tweens::ValueTweenPtr<float> Tweens::AnchorPosX(RectTransform* target, float to, float duration)
{
    return Tweens::On<float>(
        target, [](RectTransform& t) { return t.AnchoredPosition().x; },
        [](RectTransform& t, const float& x) {
            // Takes the current y at each step, so AnchorPosY can run beside it.
            t.SetAnchoredPosition({x, t.AnchoredPosition().y});
        },
        to, duration, "AnchorPosX");
}

Tweens::ValueTweenPtr<float> Tweens::AnchorPosY(RectTransform* target, float to, float duration)
{
    return Tweens::On<float>(
        target, [](RectTransform& t) { return t.AnchoredPosition().y; },
        [](RectTransform& t, const float& y) {
            // Takes the current x at each step, the counterpart of AnchorPosX.
            t.SetAnchoredPosition({t.AnchoredPosition().x, y});
        },
        to, duration, "AnchorPosY");
}

// The end value is a scale, not a factor: going to 3 from 2 ends at 3, not 6.
Tweens::ValueTweenPtr<Vector3> Tweens::Scale(Transform* target, Vector3 to, float duration)
{
    return Tweens::On<Vector3>(
        target, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }, to, duration, "Scale");
}

// Sets z as well: 1.5 goes to (1.5, 1.5, 1.5). A missing target is logged as "Scale", as for the
// vector form.
Tweens::ValueTweenPtr<Vector3> Tweens::Scale(Transform* target, float uniform, float duration)
{
    return Scale(target, Vector3{uniform, uniform, uniform}, duration);
}

Tweens::ValueTweenPtr<float> Tweens::ScaleX(Transform* target, float to, float duration)
{
    return Tweens::On<float>(
        target, [](Transform& t) { return t.LocalScale().x; },
        [](Transform& t, const float& x)
        {
            // Only x changes, so a ScaleY may run alongside, but a PunchScale writes all axes and
            // would overwrite this one.
            Vector3 s = t.LocalScale();
            s.x = x;
            t.SetLocalScale(s);
        },
        to, duration, "ScaleX");
}

Tweens::ValueTweenPtr<float> Tweens::ScaleY(Transform* target, float to, float duration)
{
    return Tweens::On<float>(
        target, [](Transform& t) { return t.LocalScale().y; },
        [](Transform& t, const float& y)
        {
            // Leaves x and z as they are at this step, not as they were when the tween began.
            Vector3 s = t.LocalScale();
            s.y = y;
            t.SetLocalScale(s);
        },
        to, duration, "ScaleY");
}

// Degrees are interpolated as plain numbers with no shortest way round: from 350 to 10 the object
// turns back through 340 degrees. Pass 370 to go 20 degrees forward.
Tweens::ValueTweenPtr<float> Tweens::Rotate(Transform* target, float degrees, float duration)
{
    return Tweens::On<float>(
        target, [](Transform& t) { return t.Rotation(); },
        [](Transform& t, const float& r) { t.SetRotation(r); }, degrees, duration, "Rotate");
}

// Works on the same angle as PunchRotation, which writes its own start plus an offset, so the two
// do not blend.
Tweens::ValueTweenPtr<float> Tweens::LocalRotate(Transform* target, float degrees, float duration)
{
    return Tweens::On<float>(
        target, [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, const float& r) { t.SetLocalRotation(r); }, degrees, duration, "LocalRotate");
}

// The false selects world space for both reading and writing. The points are taken by value and
// moved on, so the caller's list is not touched while the tween plays.
std::shared_ptr<PathTween> Tweens::Path(Transform* target, std::vector<Vector3> points, float duration,
                                        EPathType type, int resolution)
{
    return MakePath("Path", target, false, std::move(points), duration, type, resolution);
}

// The true selects local space, so the points are relative to the parent.
std::shared_ptr<PathTween> Tweens::LocalPath(Transform* target, std::vector<Vector3> points, float duration,
                                             EPathType type, int resolution)
{
    return MakePath("LocalPath", target, true, std::move(points), duration, type, resolution);
}
} // namespace Engine
