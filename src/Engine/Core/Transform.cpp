/*
 * Turns an object's local position, rotation and scale into world values and back by walking up
 * its parents. Setters bump one version shared by all transforms, and LocalToWorldMatrix rebuilds
 * a cached matrix when its version is behind. The x and y parts go through ComputeLocalXY and
 * StoreLocalXY, so a derived class can place itself differently.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/GameObject.h"

namespace Engine
{
Vector3 Transform::LocalPosition() const
{
    return {ComputeLocalXY(), _localPosition.z};
}

void Transform::SetLocalPosition(Vector3 position)
{
    StoreLocalXY(position.XY());
    _localPosition.z = position.z;
    MarkChanged();
}

Vector3 Transform::Position() const
{
    const Matrix2D& m = LocalToWorldMatrix();
    float z = 0.0f;
    // Depth is a plain sum up the tree; parent scale and rotation do not affect it.
    for (const Transform* t = this; t; t = t->Parent())
        z += t->_localPosition.z;
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = Parent();
    if (!parent)
    {
        SetLocalPosition(position);
        return;
    }
    // Undoes the parent's whole matrix: under an unrotated parent at x 10 with scale 2, world x 14
    // becomes local 2.
    const Vector2 local = parent->InverseTransformPoint(position.XY());
    SetLocalPosition({local, position.z - parent->Position().z});
}

void Transform::SetLocalScale(Vector3 scale)
{
    // An unchanged value must not bump the version, since that would make every cached matrix
    // stale.
    if (scale == _localScale)
        return;
    _localScale = scale;
    MarkChanged();
}

Vector3 Transform::LossyScale() const
{
    Vector3 scale = _localScale;
    for (const Transform* t = Parent(); t; t = t->Parent())
        scale = Vector3::Scale(scale, t->_localScale);
    return scale;
}

void Transform::SetLocalRotation(float degrees)
{
    if (degrees == _localRotation)
        return;
    _localRotation = degrees;
    MarkChanged();
}

// Angles are added without wrapping, so 350 under a parent at 20 gives 370.
float Transform::Rotation() const
{
    float degrees = 0.0f;
    for (const Transform* t = this; t; t = t->Parent())
        degrees += t->_localRotation;
    return degrees;
}

void Transform::SetRotation(float degrees)
{
    const Transform* parent = Parent();
    // A world angle of 90 under a parent at 30 is stored as 60.
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

const Matrix2D& Transform::LocalToWorldMatrix() const
{
    // The first call always computes: _worldVersion starts at the largest value while s_version
    // starts at 0.
    if (_worldVersion == s_version)
        return _world;
    const Matrix2D local = Matrix2D::TRS(ComputeLocalXY(), _localRotation, _localScale.XY());
    const Transform* parent = Parent();
    // Local is applied first, then the parent. The recursion refreshes stale ancestors on the way,
    // so siblings read later reuse them.
    _world = parent ? parent->LocalToWorldMatrix() * local : local;
    _worldVersion = s_version;
    return _world;
}

Transform* Transform::Parent() const
{
    const GameObject* owner = GetGameObject();
    const GameObject* parent = owner ? owner->Parent() : nullptr;
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    // The GameObject owns the tree, so this and the calls below need an owner; a null parent makes
    // the object a root.
    GetGameObject()->SetParent(parent ? parent->GetGameObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const
{
    return GetGameObject()->ChildCount();
}

Transform* Transform::GetChild(int index) const
{
    GameObject* child = GetGameObject()->GetChild(index);
    return child ? child->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const
{
    GameObject* found = GetGameObject()->Find(path);
    return found ? found->GetTransform() : nullptr;
}

int Transform::GetSiblingIndex() const
{
    return GetGameObject()->GetSiblingIndex();
}

void Transform::SetSiblingIndex(int index)
{
    GetGameObject()->SetSiblingIndex(index);
}

void Transform::SetAsFirstSibling()
{
    GetGameObject()->SetAsFirstSibling();
}

void Transform::SetAsLastSibling()
{
    GetGameObject()->SetAsLastSibling();
}
} // namespace Engine
