#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"
#include "TileGamePlay/BoardView.h"
#include "TileGamePlay/ITileView.h"
#include "TileGamePlay/Vector2Int.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Engine
{
class GameObject;
class RectTransform;
class TemplateContext;
} // namespace Engine

namespace TileGamePlay
{
class TileInstance;

// The board drawn: one pooled cell view per cell of the padded grid, sized by the cell-size rule
// and laid out row by row (the ring columns pulled toward the board), the tile views spawned onto
// them from the pool "Tile", the select frame and the shake of a failed pair. Effects draw on a
// layer of the same rectangle above the tiles, so a cell's position is the same on both.
class BoardDrawing : public Engine::Behaviour, public ITileViewPool
{
public:
    // The cell size of the board being drawn, and how far the ring columns are pulled in.
    static inline Engine::Vector2 TileSize{80.0f, 91.0f};
    static inline float BorderOffset = 0.0f;

    Engine::Handle<Engine::RectTransform> _blockLayer;
    Engine::Handle<Engine::RectTransform> _effectLayer;
    Engine::Handle<Engine::RectTransform> RectSelect;
    Engine::Handle<Engine::GameObject> RectSelectParent;
    GridLayoutMetrics Layout;
    float HWRatio = BoardView::DefaultHWRatio;

    // Cell views for the board's grid (the previous ones back to the pool first).
    void Build(const BoardView& board);
    // Cell views back to their pool; the frame hidden.
    void Close();
    Engine::GameObject* BlockObject(int32_t index) const;
    // A cell's position on the cell and effect layers.
    Engine::Vector2 CellPos(Vector2Int coordinate) const;
    Engine::Vector3 CellWorldPos(Vector2Int coordinate) const;

    ITileView* Spawn(std::string_view poolItemName, TileInstance& tile) override;

    void ShowSelectEffect(TileInstance& tile);
    void HideSelectEffect();
    // Scales the frame to a tile's picture box (once per build).
    void ResetSelectEffect(Engine::Vector2 size);
    void Shake();
    // An ending board takes no taps.
    void SetInputEnabled(bool enabled);

    static void Register();

protected:
    void Awake() override;

private:
    static void ReadFields(BoardDrawing& drawing, const nlohmann::json& json,
                           const Engine::TemplateContext& context);

    std::vector<Engine::Handle<Engine::GameObject>> _blockViews;
    int32_t _columns = 0;
    int32_t _rows = 0;
    Engine::Vector2 _selectRectInitSize{1.0f, 1.0f};
    Engine::Vector3 _restPosition;
};
} // namespace TileGamePlay
