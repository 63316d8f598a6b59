#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Tween/Sequence.h"
#include "TileGamePlay/ITileView.h"

#include <nlohmann/json_fwd.hpp>

namespace Engine
{
class Button;
class Image;
class RectTransform;
class TemplateContext;
} // namespace Engine

namespace TileGamePlay
{
class BoardDrawing;

// The pooled view of one tile: its box, picture, selection frame and tutorial mask, its tap, and
// the select bounce, the looping hint, the picture flip and the glide to a cell. Every Init resets
// what an earlier use changed, running animations included.
class TileView : public Engine::Behaviour, public ITileView
{
public:
    TileInstance* Instance = nullptr;

    Engine::Handle<Engine::RectTransform> _rectTile;
    Engine::Handle<Engine::Button> _btnTile;
    Engine::Handle<Engine::Image> _imgTile;
    Engine::Handle<Engine::Image> _imgSelect;
    Engine::Handle<Engine::Image> _imgMask;

    void SetBoard(Engine::Handle<BoardDrawing> board) { _board = board; }

    void Init(TileInstance& tile) override;
    void SetSelect(bool isSelect) override;
    void ShowTip() override;
    void CancelTip() override;
    void MoveToTargetBlock(const BlockInstance& block, float time) override;
    void ChangeTileStyle() override;
    void SetMaskActive(bool isMaskActive) override;
    bool IsActive() const override;
    void ReturnToPool() override;

    void OnBlockClick();
    Engine::Vector2 GetTileImageSize() const;
    bool IsTipShowing() const { return _tipSequence != nullptr; }

    static void Register();

protected:
    // Position, rotation, scale, size, frame, mask and tap of a fresh use.
    void ResetView(TileInstance& tile);
    void ApplySprite();
    static void ReadFields(TileView& view, const nlohmann::json& json,
                           const Engine::TemplateContext& context);

private:
    void KillAnimations();

    Engine::Handle<BoardDrawing> _board;
    Engine::SequencePtr _tipSequence;
    Engine::SequencePtr _selectSequence;
};
} // namespace TileGamePlay
