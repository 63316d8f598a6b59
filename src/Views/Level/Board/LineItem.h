#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"
#include "TileGamePlay/Vector2Int.h"

namespace Engine
{
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace TileGamePlay
{
// One leg of a drawn path, from the pool "Line": a bar 18 wide that hangs from its start (the
// template's pivot is its top edge) and is turned toward the leg's direction on the grid (rows
// grow downward).
class LineItem : public Engine::Behaviour
{
public:
    static constexpr float Thickness = 18.0f;

    Engine::Handle<Engine::RectTransform> RectLine;
    Engine::Handle<Engine::CanvasGroup> CgLine;

    // start: local position; offset: the leg's length on screen along each axis.
    void Init(Engine::Vector2 start, Vector2Int direction, Engine::Vector2 offset);
    void SetActive(bool show);
    // Opacity up over t, down over t, then back to the pool.
    void FadeInOut(float t);
    void ReturnToPool();

    static void Register();
};
} // namespace TileGamePlay
