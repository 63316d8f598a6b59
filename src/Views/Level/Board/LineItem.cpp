/*
 * Draws one straight leg as a bar that is placed, turned and stretched, then faded. Init goes
 * first, SetActive sets the starting opacity, and FadeInOut ends by giving the item back to its
 * pool.
 */
#include "Views/Level/Board/LineItem.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

#include <cmath>

namespace TileGamePlay
{
void LineItem::Init(Engine::Vector2 start, Vector2Int direction, Engine::Vector2 offset)
{
    Engine::RectTransform* rect = RectLine.Get();
    if (rect == nullptr)
        return;
    // A pooled bar may still have a fade running from its last use, which would fight the new
    // opacity.
    Engine::Tweens::Kill(CgLine.Get());
    rect->SetLocalPosition(Engine::Vector3(start));
    if (direction.x != 0)
    {
        // The unturned bar hangs down, so 90 degrees points it right and -90 left. A leg of three
        // cells 80 wide with no spacing gets the size 18 by 240.
        rect->SetLocalRotation(direction.x > 0 ? 90.0f : -90.0f);
        rect->SetSizeDelta({Thickness, std::fabs(offset.x)});
    }
    else if (direction.y != 0)
    {
        rect->SetLocalRotation(direction.y > 0 ? 0.0f : 180.0f);
        rect->SetSizeDelta({Thickness, std::fabs(offset.y)});
    }
}

void LineItem::SetActive(bool show)
{
    // Only the opacity changes here, not the active state of the game object.
    if (Engine::CanvasGroup* group = CgLine.Get())
        group->SetAlpha(show ? 1.0f : 0.0f);
}

void LineItem::FadeInOut(float t)
{
    Engine::CanvasGroup* group = CgLine.Get();
    if (group == nullptr)
        return;
    // Takes 2t in all: with t = 0.2 the bar is full at 0.2 s and released at 0.4 s.
    Engine::Tweens::NewSequence()
        ->Append(Engine::Tweens::Fade(group, 1.0f, t))
        ->Append(Engine::Tweens::Fade(group, 0.0f, t))
        ->AppendCallback(
            [self = GetHandle<LineItem>()]
            {
                if (LineItem* line = self.Get())
                    line->ReturnToPool();
            });
}

void LineItem::ReturnToPool()
{
    if (Engine::ObjectPool* pool = Engine::ObjectPool::Find(GameDefine::Pool_Line);
        pool && pool->IsSpawned(GetGameObject()))
        pool->Release(GetGameObject());
}

void LineItem::Register()
{
    Engine::ComponentRegistry::Register<LineItem>(
        "LineItem",
        [](LineItem& line, const nlohmann::json& json, const Engine::TemplateContext& context)
        {
            VornFramework::Detail::ReadRef(json, "RectLine", context, line.RectLine);
            VornFramework::Detail::ReadRef(json, "CgLine", context, line.CgLine);
        });
}
} // namespace TileGamePlay
