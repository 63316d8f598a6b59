/*
 * Draws the board: takes cell objects from a pool, lays them out as a centred grid, spawns tile
 * views onto them and handles the select frame and the shake. Build has to run before positions or
 * tiles are asked for, because CellPos and Spawn rely on the grid size, cell size and cell list it
 * stores. Cells are kept in row order, so a block's index finds its object directly. TileSize and
 * BorderOffset are static, so a Build sets them for all boards.
 */
#include "Views/Level/Board/BoardDrawing.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "TileGamePlay/BlockInstance.h"
#include "TileGamePlay/TileInstance.h"
#include "Views/Level/Board/TileView.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

#include <nlohmann/json.hpp>

namespace TileGamePlay
{
namespace
{
constexpr float ShakeTime = 0.3f;
constexpr float ShakeStrength = 10.0f;
constexpr int ShakeVibrato = 20;
constexpr float ShakeRandomness = 90.0f;
} // namespace

void BoardDrawing::Awake()
{
    if (Engine::RectTransform* frame = RectSelect.Get())
    {
        // Kept as the divisor for ResetSelectEffect, so the size set in the template stands for
        // scale 1.
        _selectRectInitSize = frame->SizeDelta();
        frame->GetGameObject()->SetActive(false);
    }
    _restPosition = GetTransform()->LocalPosition();
}

void BoardDrawing::Build(const BoardView& board)
{
    Close();
    const LevelData& data = board.BoardData();
    Engine::RectTransform* layer = _blockLayer.Get();
    Engine::ObjectPool* pool = Engine::ObjectPool::Find(GameDefine::Pool_Block);
    if (layer == nullptr || pool == nullptr)
    {
        Vorn::Log::E("Level", "the board has no cell layer or no pool \"Block\"");
        return;
    }
    // Works on a copy, so the measured area does not get into the Layout read from the template.
    GridLayoutMetrics metrics = Layout;
    const Engine::Vector2 area = layer->Size();
    metrics.Width = area.x;
    metrics.Height = area.y;
    const BlockSize size = BoardView::InitBlockSize(data, metrics, HWRatio);
    TileSize = {size.TileWidth, size.TileHeight};
    BorderOffset = size.BorderOffset;
    // Set before the loop, because CellPos reads both counts together with TileSize and
    // BorderOffset.
    _columns = board.Grid().Width();
    _rows = board.Grid().Height();
    _blockViews.reserve(static_cast<size_t>(_columns * _rows));
    for (int32_t index = 0; index < _columns * _rows; ++index)
    {
        Engine::GameObject* cell = pool->Get(GameDefine::PoolItem_BlockView, layer->GetGameObject());
        if (cell == nullptr)
            return;
        Engine::RectTransform* rect = cell->GetRectTransform();
        rect->SetSizeDelta(TileSize);
        // Turns the index into column and row: with 10 columns, index 23 is column 3 of row 2.
        rect->SetAnchoredPosition(CellPos({index % _columns, index / _columns}));
        cell->SetSiblingIndex(index);
        _blockViews.push_back(cell->GetHandle());
    }
}

void BoardDrawing::Close()
{
    // The frame may be parented to a tile's child, so it is moved back before the cells are
    // released.
    HideSelectEffect();
    Engine::ObjectPool* pool = Engine::ObjectPool::Find(GameDefine::Pool_Block);
    for (const auto& cell : _blockViews)
    {
        // IsSpawned keeps a cell that has already gone back from being released twice.
        if (Engine::GameObject* object = cell.Get(); pool && object && pool->IsSpawned(object))
            pool->Release(object);
    }
    _blockViews.clear();
}

Engine::GameObject* BoardDrawing::BlockObject(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(_blockViews.size()))
        return nullptr;
    return _blockViews[static_cast<size_t>(index)].Get();
}

// Measures from the grid's centre with y upward, while rows grow downward. With 10 columns 80 wide
// and no spacing the width is 800, so column 0 is at -400 + 40 = -360 and column 1 at -280; a
// BorderOffset of 20 then pulls column 0 to -340 and column 9 from 360 to 340.
Engine::Vector2 BoardDrawing::CellPos(Vector2Int coordinate) const
{
    const float totalWidth = _columns * TileSize.x + (_columns - 1) * Layout.SpacingX;
    const float totalHeight = _rows * TileSize.y + (_rows - 1) * Layout.SpacingY;
    float x = -totalWidth * 0.5f + TileSize.x * 0.5f + coordinate.x * (TileSize.x + Layout.SpacingX);
    const float y = totalHeight * 0.5f - TileSize.y * 0.5f - coordinate.y * (TileSize.y + Layout.SpacingY);
    if (coordinate.x == 0)
        x += BorderOffset;
    else if (coordinate.x == _columns - 1)
        x -= BorderOffset;
    return {x, y};
}

Engine::Vector3 BoardDrawing::CellWorldPos(Vector2Int coordinate) const
{
    const Engine::RectTransform* layer = _blockLayer.Get();
    if (layer == nullptr)
        return {};
    return Engine::Vector3(layer->TransformPoint(CellPos(coordinate)));
}

// The tile's cell must exist first, as the view is spawned as its child; without it the result is
// null. An object that has no TileView goes straight back to the pool, so it is not left on the
// cell.
ITileView* BoardDrawing::Spawn(std::string_view poolItemName, TileInstance& tile)
{
    Engine::ObjectPool* pool = Engine::ObjectPool::Find(GameDefine::Pool_Tile);
    Engine::GameObject* cell = tile.AttachBlock ? BlockObject(tile.AttachBlock->Index) : nullptr;
    if (pool == nullptr || cell == nullptr)
        return nullptr;
    Engine::GameObject* object = pool->Get(poolItemName, cell);
    TileView* view = object ? object->GetComponent<TileView>() : nullptr;
    if (view == nullptr)
    {
        Vorn::Log::E("Level", "the pool \"Tile\" has no tile view named " + std::string(poolItemName));
        if (object)
            pool->Release(object);
        return nullptr;
    }
    view->SetBoard(GetHandle<BoardDrawing>());
    return view;
}

void BoardDrawing::ShowSelectEffect(TileInstance& tile)
{
    Engine::RectTransform* frame = RectSelect.Get();
    auto* view = dynamic_cast<TileView*>(tile.View);
    if (frame == nullptr || view == nullptr || view->GetGameObject()->ChildCount() == 0)
        return;
    // The frame hangs on the view's first child and so moves with it; a view with no child gets no
    // frame.
    frame->GetGameObject()->SetParent(view->GetGameObject()->GetChild(0), false);
    frame->SetLocalPosition(Engine::Vector3::Zero());
    frame->GetGameObject()->SetActive(true);
    frame->GetGameObject()->SetAsLastSibling();
}

void BoardDrawing::HideSelectEffect()
{
    Engine::RectTransform* frame = RectSelect.Get();
    if (frame == nullptr)
        return;
    frame->GetGameObject()->SetActive(false);
    if (Engine::GameObject* rest = RectSelectParent.Get())
        frame->GetGameObject()->SetParent(rest, false);
}

void BoardDrawing::ResetSelectEffect(Engine::Vector2 size)
{
    // A 100 by 100 frame on an 80 by 91 tile gets the scale 0.8 by 0.91; the size check avoids
    // dividing by zero.
    if (Engine::RectTransform* frame = RectSelect.Get();
        frame && _selectRectInitSize.x > 0 && _selectRectInitSize.y > 0)
        frame->SetLocalScale({size.x / _selectRectInitSize.x, size.y / _selectRectInitSize.y, 1.0f});
}

void BoardDrawing::Shake()
{
    Engine::Transform* transform = GetTransform();
    // A shake cut short can leave the board off its place, so the running one is stopped and the
    // rest position restored before the next starts. Otherwise quick repeats would make the board
    // drift.
    Engine::Tweens::Kill(transform);
    transform->SetLocalPosition(_restPosition);
    Engine::Tweens::ShakePosition(transform, ShakeTime, ShakeStrength, ShakeVibrato, ShakeRandomness, false,
                                  true);
}

void BoardDrawing::SetInputEnabled(bool enabled)
{
    // The group is added on first use, so the template need not carry one.
    Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
    if (group == nullptr)
        group = GetGameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetBlocksRaycasts(enabled);
}

void BoardDrawing::ReadFields(BoardDrawing& drawing, const nlohmann::json& json,
                              const Engine::TemplateContext& context)
{
    using VornFramework::Detail::ReadField;
    using VornFramework::Detail::ReadRef;
    ReadRef(json, "_blockLayer", context, drawing._blockLayer);
    ReadRef(json, "_effectLayer", context, drawing._effectLayer);
    ReadRef(json, "RectSelect", context, drawing.RectSelect);
    ReadRef(json, "RectSelectParent", context, drawing.RectSelectParent);
    ReadField(json, "HWRatio", drawing.HWRatio);
    // The order is left, right, top, bottom. A list of another length is ignored and the present
    // padding stays.
    if (auto padding = json.find("padding");
        padding != json.end() && padding->is_array() && padding->size() == 4)
    {
        drawing.Layout.PaddingLeft = (*padding)[0].get<float>();
        drawing.Layout.PaddingRight = (*padding)[1].get<float>();
        drawing.Layout.PaddingTop = (*padding)[2].get<float>();
        drawing.Layout.PaddingBottom = (*padding)[3].get<float>();
    }
    if (auto spacing = json.find("spacing");
        spacing != json.end() && spacing->is_array() && spacing->size() == 2)
    {
        drawing.Layout.SpacingX = (*spacing)[0].get<float>();
        drawing.Layout.SpacingY = (*spacing)[1].get<float>();
    }
}

void BoardDrawing::Register()
{
    Engine::ComponentRegistry::Register<BoardDrawing>("BoardDrawing", &BoardDrawing::ReadFields);
}
} // namespace TileGamePlay
