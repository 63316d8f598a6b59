#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Matrix2D.h"
#include "Engine/Core/Vector3.h"

#include <cstdint>
#include <string_view>

namespace Engine
{
// Position, rotation about z (degrees, counter-clockwise) and scale of an object relative to its
// parent. World values are cached and recomputed lazily after any transform in the process
// changed, so reading them every frame over a large tree stays cheap.
// Hierarchy shortcuts forward to the GameObject, which owns the tree.
class Transform : public Component
{
public:
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    // Accumulated world scale (ignores rotation skew).
    Vector3 LossyScale() const;

    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);

    const Matrix2D& LocalToWorldMatrix() const;
    Matrix2D WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorldMatrix().TransformPoint(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocalMatrix().TransformPoint(world); }

    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Grows on every change to any transform or to the hierarchy; renderers and layout may
    // compare it to skip work when nothing moved.
    static uint64_t ChangeVersion() { return s_version; }
    static void MarkChanged() { ++s_version; }

protected:
    Transform() = default;

    // Where the pivot sits in the parent's space; a RectTransform derives it from its anchors.
    virtual Vector2 ComputeLocalXY() const { return _localPosition.XY(); }
    virtual void StoreLocalXY(Vector2 xy)
    {
        _localPosition.x = xy.x;
        _localPosition.y = xy.y;
    }
    float LocalZ() const { return _localPosition.z; }
    void SetLocalZ(float z) { _localPosition.z = z; }

private:
    Vector3 _localPosition;
    Vector3 _localScale = Vector3::One();
    float _localRotation = 0.0f;
    mutable Matrix2D _world;
    mutable uint64_t _worldVersion = ~uint64_t(0);

    inline static uint64_t s_version = 0;
};
} // namespace Engine
