/*
 * Plays the effects of a removed pair on the layer it is attached to: path lines, leg numbers,
 * stars, bursts, a butterfly and rockets. Paths and the stars' cells come from TileMatchHelper, so
 * its lists must be filled before the lines or match stars are played. Apart from the bursts wired
 * in the template, the visuals are borrowed from pools and go back by a timer, a finished tween or
 * their own component. Callbacks hold handles rather than pointers, since the layer or an item may
 * be gone when they run.
 */
#include "Views/Level/Board/MatchEffects.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIParticle.h"
#include "GameData/Config/GameConfiguration.h"
#include "TileGamePlay/BlockInstance.h"
#include "TileGamePlay/TileInstance.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Views/Level/Board/BoardDrawing.h"
#include "Views/Level/Board/ButterFly.h"
#include "Views/Level/Board/LineItem.h"
#include "Views/Level/Board/StarItem.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Extensions/UIUtil.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

#include <nlohmann/json.hpp>
#include <string>

namespace TileGamePlay
{
namespace
{
constexpr float RocketMoveTime = 0.5f;

Engine::ObjectPool* Pool(std::string_view name)
{
    return Engine::ObjectPool::Find(name);
}

GameModules::GameConfiguration& Configuration()
{
    return *GameModules::GameConfiguration::Instance();
}
} // namespace

// Spawned items become children of this object. Cell positions are used as their local positions,
// which holds only while this layer and the cell layer share the same rectangle.
Engine::GameObject* MatchEffects::Layer() const
{
    return GetGameObject();
}

// Returns null without a board, a pool or an item. Otherwise the object comes back even when it
// has no LineItem, so DrawLines looks for that component again.
Engine::GameObject* MatchEffects::SpawnLine(std::string_view poolName, std::string_view itemName,
                                            Vector2Int from, Vector2Int to, bool shown)
{
    BoardDrawing* board = _board.Get();
    Engine::ObjectPool* pool = Pool(poolName);
    Engine::GameObject* object = board && pool ? pool->Get(itemName, Layer()) : nullptr;
    if (LineItem* line = object ? object->GetComponent<LineItem>() : nullptr)
    {
        // A leg is straight: its direction is along the one axis it moves on.
        const Vector2Int direction =
            to.x != from.x ? Vector2Int{to.x - from.x, 0} : Vector2Int{0, to.y - from.y};
        // Direction is in grid steps and offset in layer units, with opposite vertical senses.
        // From (1, 2) to (1, 5) with cells 91 high and no spacing, the direction is (0, 3) and the
        // offset (0, -273).
        const Engine::Vector2 start = board->CellPos(from);
        line->Init(start, direction, board->CellPos(to) - start);
        line->SetActive(shown);
    }
    return object;
}

void MatchEffects::DrawLines(bool fade, float time)
{
    if (!TileMatchHelper::IsShowLine)
        return;
    for (const MatchLine& leg : TileMatchHelper::LineList())
    {
        Engine::GameObject* object =
            SpawnLine(GameDefine::Pool_Line, GameDefine::PoolItem_Line, leg.Start, leg.End, !fade);
        LineItem* line = object ? object->GetComponent<LineItem>() : nullptr;
        if (line == nullptr)
            continue;
        // A fading line gives itself back after twice the time; a steady one has no such ending,
        // so the pool is told to take it back after the time.
        if (fade)
            line->FadeInOut(time);
        else if (Engine::ObjectPool* pool = Pool(GameDefine::Pool_Line))
            pool->ReleaseAfter(object, time);
    }
}

void MatchEffects::PlayMatchEffect(double starMul)
{
    BoardDrawing* board = _board.Get();
    if (board == nullptr)
        return;
    const float fade = TileMatchHelper::LineFadeTime;
    if (TileMatchHelper::IsShowLineNumber)
    {
        if (Engine::ObjectPool* numbers = Pool(GameDefine::Pool_LineNumber))
        {
            int32_t number = 0;
            for (const MatchLine& leg : TileMatchHelper::LineList())
            {
                Engine::GameObject* label = numbers->Get(GameDefine::PoolItem_LineNumber, Layer());
                if (label == nullptr)
                    continue;
                // Halfway along the leg: ends at (-360, 0) and (-200, 0) put the label at (-280,
                // 0).
                label->GetTransform()->SetLocalPosition(
                    Engine::Vector3((board->CellPos(leg.Start) + board->CellPos(leg.End)) * 0.5f));
                // The number rises only when a label has a text to show it, so the visible numbers
                // have no gaps.
                if (auto* text = label->GetComponentInChildren<Engine::Text>())
                    text->SetText(std::to_string(++number));
                // Matches the life of the leg's line, which fades in and out over the same 2 *
                // fade.
                numbers->ReleaseAfter(label, 2.0f * fade);
            }
        }
    }
    DrawLines(true, fade);

    Engine::ObjectPool* stars = Pool(GameDefine::Pool_Star);
    if (stars == nullptr || !TileMatchHelper::IsShowStar)
        return;
    const GameModules::GameConfiguration& config = Configuration();
    const auto& cells = TileMatchHelper::StarList();
    const float count = static_cast<float>(cells.size());
    // Drops the fraction, so 2.7 becomes 2; each star of the match is given this same value.
    const auto addNum = static_cast<int32_t>(starMul);
    for (size_t i = 0; i < cells.size(); ++i)
    {
        Engine::GameObject* object = stars->Get(GameDefine::PoolItem_Star, Layer());
        StarItem* star = object ? object->GetComponent<StarItem>() : nullptr;
        if (star == nullptr)
            continue;
        object->GetTransform()->SetLocalPosition(Engine::Vector3(board->CellPos(cells[i])));
        // The delay curve is sampled at (i + 1) / count, so four stars use 0.25, 0.5, 0.75 and 1.
        // An empty list never reaches the division.
        star->Fly2Target(
            StarTarget, config.StarDelayCurve.Evaluate(static_cast<float>(i + 1) / count), fade,
            config.StarFlyTime, config.StarFlyCurve,
            [self = GetHandle<MatchEffects>()](int32_t stars)
            {
                if (MatchEffects* effects = self.Get(); effects && effects->OnStarArrive)
                    effects->OnStarArrive(stars);
            },
            addNum);
    }
}

void MatchEffects::PlayRocketLineEffect()
{
    // Not faded, so the lines stay at full opacity for LineFadeTime, half as long as those of an
    // ordinary match.
    DrawLines(false, TileMatchHelper::LineFadeTime);
}

void MatchEffects::PlayRocketHitStars(const TileInstance& target1, const TileInstance& target2)
{
    BoardDrawing* board = _board.Get();
    Engine::ObjectPool* stars = Pool(GameDefine::Pool_Star);
    if (board == nullptr || stars == nullptr || !target1.AttachBlock || !target2.AttachBlock)
        return;
    // Each call has its own count, shared by its tweens, so stars of overlapping calls are not
    // mixed up.
    auto landed = std::make_shared<int>(0);
    for (const TileInstance* target : {&target1, &target2})
    {
        Engine::GameObject* star = stars->Get(GameDefine::PoolItem_Star, Layer());
        if (star == nullptr)
            continue;
        Engine::Transform* transform = star->GetTransform();
        // A star from the pool may keep the motion, scale or opacity of its last flight, so all
        // three are reset.
        Engine::Tweens::Kill(transform);
        transform->SetLocalPosition(Engine::Vector3(board->CellPos(target->AttachBlock->Coordinate)));
        transform->SetLocalScale(Engine::Vector3::One());
        if (auto* item = star->GetComponent<StarItem>(); item && item->imgStar.Get())
            item->imgStar->SetColor(item->imgStar->GetColor().WithAlpha(1.0f));
        auto flight = Engine::Tweens::Move(transform, StarTarget, TileMatchHelper::StarMoveTime);
        flight->SetDelay(TileMatchHelper::MatchDelayTime);
        flight->OnComplete(
            [self = GetHandle<MatchEffects>(), handle = star->GetHandle(), landed]
            {
                // The star goes back first, even if this object is gone. The first landing raises
                // the count to 1 and the second to 2, and only the second reports the arrival.
                if (Engine::ObjectPool* pool = Pool(GameDefine::Pool_Star); pool && handle.Get())
                    pool->Release(handle.Get());
                MatchEffects* effects = self.Get();
                if (++*landed == 2 && effects && effects->OnRocketStarsArrive)
                    effects->OnRocketStarsArrive();
            });
    }
}

void MatchEffects::ShowRemoveEffect(const BlockInstance& cell1, const BlockInstance& cell2,
                                    EMatchRemoveEffect effect)
{
    BoardDrawing* board = _board.Get();
    if (board == nullptr)
        return;
    // An effect other than Rocket uses the ordinary bursts. Burst i goes with cell i, so neither
    // array may hold more than two.
    auto& bursts = effect == EMatchRemoveEffect::Rocket ? _rocketMatchEffects : _matchEffects;
    const BlockInstance* cells[2] = {&cell1, &cell2};
    for (size_t i = 0; i < bursts.size(); ++i)
    {
        if (Engine::UIParticle* burst = bursts[i].Get())
        {
            burst->GetTransform()->SetLocalPosition(Engine::Vector3(board->CellPos(cells[i]->Coordinate)));
            // A burst may still be playing from the last pair; stopping it first lets Play begin
            // anew at the new cell.
            burst->Stop(true);
            burst->Play();
        }
    }
}

void MatchEffects::ShowButterfly(int32_t tileID, const BlockInstance& cell)
{
    BoardDrawing* board = _board.Get();
    Engine::ObjectPool* pool = Pool(GameDefine::Pool_SpecialTile);
    Engine::GameObject* object = pool && board ? pool->Get(GameDefine::PoolItem_ButterFly, Layer()) : nullptr;
    if (auto* butterfly = object ? object->GetComponent<ButterFly>() : nullptr)
        butterfly->ShowButterFly(tileID, Engine::Vector3(board->CellPos(cell.Coordinate)));
}

// Sends one rocket from each cell to its target, both at once. Nothing happens, not even the
// sound, unless both targets are still attached to a block.
void MatchEffects::FireRockets(const BlockInstance& from1, const BlockInstance& from2,
                               const TileInstance& target1, const TileInstance& target2,
                               Engine::Vector2 rocketSize)
{
    BoardDrawing* board = _board.Get();
    Engine::ObjectPool* pool = Pool(GameDefine::Pool_Rocket);
    if (board == nullptr || pool == nullptr || !target1.AttachBlock || !target2.AttachBlock)
        return;
    if (PlaySound)
        PlaySound(GameDefine::Sound_Rocket_Fly);
    // Counts the landings of this pair of rockets, so it is cleared before a flight starts.
    _rocketsLanded = 0;
    const std::pair<const BlockInstance*, const TileInstance*> flights[2] = {{&from1, &target1},
                                                                             {&from2, &target2}};
    for (const auto& [from, target] : flights)
    {
        Engine::GameObject* rocket = pool->Get(GameDefine::PoolItem_Rocket, Layer());
        if (rocket == nullptr)
            continue;
        Engine::Transform* transform = rocket->GetTransform();
        Engine::Tweens::Kill(transform);
        transform->SetLocalPosition(Engine::Vector3(board->CellPos(from->Coordinate)));
        if (rocket->ChildCount() > 0)
        {
            if (Engine::RectTransform* picture = rocket->GetChild(0)->GetRectTransform())
                picture->SetSizeDelta(rocketSize);
        }
        // The start was set as a local position, but the flight is given a world position as its
        // target.
        const Engine::Vector3 targetPos = board->CellWorldPos(target->AttachBlock->Coordinate);
        if (Engine::GameObject* cell = board->BlockObject(target->AttachBlock->Index))
            VornFramework::UIUtil::LookAt(transform, cell->GetTransform());
        auto flight = Engine::Tweens::Move(transform, targetPos, RocketMoveTime);
        flight->SetEase(Configuration().RocketMoveCurve);
        flight->OnComplete(
            [self = GetHandle<MatchEffects>(), handle = rocket->GetHandle()]
            {
                if (Engine::ObjectPool* rockets = Pool(GameDefine::Pool_Rocket); rockets && handle.Get())
                    rockets->Release(handle.Get());
                MatchEffects* effects = self.Get();
                // The blast sounds once, on the second landing; the count comes before the
                // PlaySound test so that it rises even with no sound set.
                if (effects && ++effects->_rocketsLanded == 2 && effects->PlaySound)
                    effects->PlaySound(GameDefine::Sound_Rocket_Blast);
            });
    }
}

void MatchEffects::Clear()
{
    // ReleaseAll works on the whole pool, so items that others took from these pools go back too.
    for (const std::string_view name :
         {GameDefine::Pool_Star, GameDefine::Pool_Line, GameDefine::Pool_LineNumber, GameDefine::Pool_Rocket,
          GameDefine::Pool_SpecialTile})
    {
        if (Engine::ObjectPool* pool = Pool(name))
            pool->ReleaseAll();
    }
    // The bursts belong to the template and not to a pool, so they are only stopped.
    for (auto* bursts : {&_matchEffects, &_rocketMatchEffects})
    {
        for (auto& burst : *bursts)
        {
            if (Engine::UIParticle* particle = burst.Get())
                particle->Stop(true);
        }
    }
}

void MatchEffects::ReadFields(MatchEffects& effects, const nlohmann::json& json,
                              const Engine::TemplateContext& context)
{
    using VornFramework::Detail::ReadRef;
    ReadRef(json, "_board", context, effects._board);
    // Index 0 plays at the first cell of the pair and index 1 at the second.
    ReadRef(json, "_matchEffect1", context, effects._matchEffects[0]);
    ReadRef(json, "_matchEffect2", context, effects._matchEffects[1]);
    ReadRef(json, "_rocketMatchEffect1", context, effects._rocketMatchEffects[0]);
    ReadRef(json, "_rocketMatchEffect2", context, effects._rocketMatchEffects[1]);
}

void MatchEffects::Register()
{
    Engine::ComponentRegistry::Register<MatchEffects>("MatchEffects", &MatchEffects::ReadFields);
}
} // namespace TileGamePlay
