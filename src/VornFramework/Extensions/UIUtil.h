#pragma once

namespace Engine
{
class Transform;
}

namespace VornFramework
{
class UIUtil
{
public:
    // Turns the object by the shortest rotation that points its world up axis at the target.
    static void LookAt(Engine::Transform* transform, const Engine::Transform* target);
};
} // namespace VornFramework
