/*
 * Runs the pooled on-screen object of one tile. Init binds it to a TileInstance, clears what the
 * previous use left and picks the sprite; taps then go to TileMatchHelper if the tile accepts
 * them. The select bounce and the hint both animate the scale of the root, so the bounce gives way
 * while a hint is running, whereas the flip works on the picture's own transform. ReturnToPool
 * stops the animations and drops the tile pointer, so Init has to run before the next use.
 */
#include "Views/Level/Board/TileView.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "TileGamePlay/BlockInstance.h"
#include "TileGamePlay/TileInstance.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Views/Level/Board/BoardDrawing.h"
#include "Views/Level/Board/RocketFirePosAdapter.h"
#include "Views/Level/LevelController.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

namespace TileGamePlay
{
namespace
{
constexpr float SelectScale = 0.6f;
constexpr float SelectStepTime = 0.15f;
constexpr float TipScale = 0.8f;
constexpr float TipStepTime = 0.5f;
constexpr float TipPunchDegrees = 30.0f;
constexpr float FlipTime = 0.1f;

// Switches the image's whole game object, and does nothing when the handle is empty.
void Show(const Engine::Handle<Engine::Image>& image, bool show)
{
    if (Engine::Image* shown = image.Get())
        shown->GetGameObject()->SetActive(show);
}
} // namespace

void TileView::Init(TileInstance& tile)
{
    // Must come first: it sets Instance, which ApplySprite needs to look up the picture.
    ResetView(tile);
    ApplySprite();
    // A rocket's fire follows the tile size it is drawn at.
    if (auto* fire = GetGameObject()->GetComponentInChildren<RocketFirePosAdapter>(true))
        fire->UpdatePos();
}

void TileView::ResetView(TileInstance& tile)
{
    // Running tweens are stopped before the pose is reset, or they would overwrite the values set
    // below.
    KillAnimations();
    Instance = &tile;
    Engine::Transform* transform = GetTransform();
    transform->SetLocalPosition(Engine::Vector3::Zero());
    transform->SetLocalRotation(0.0f);
    transform->SetLocalScale(Engine::Vector3::One());
    if (Engine::RectTransform* box = _rectTile.Get())
        box->SetSizeDelta(BoardDrawing::TileSize);
    if (Engine::Image* picture = _imgTile.Get())
        picture->GetTransform()->SetLocalScale(Engine::Vector3::One());
    Show(_imgSelect, false);
    Show(_imgMask, false);
    if (Engine::Button* button = _btnTile.Get())
    {
        // The button outlives each use of the view. Without this, every Init would add one more
        // listener and a single tap would select the tile several times.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(
            [self = GetHandle<TileView>()]
            {
                if (TileView* view = self.Get())
                    view->OnBlockClick();
            });
    }
}

void TileView::ApplySprite()
{
    Engine::Image* picture = _imgTile.Get();
    if (picture == nullptr || Instance == nullptr)
        return;
    // No sprite of that name: the override is cleared and the template's picture shows.
    picture->SetOverrideSprite(LevelController::Instance().GetSprite(Instance->TileID));
}

void TileView::OnBlockClick()
{
    // Instance is null between ReturnToPool and the next Init, so a tap in that time is ignored.
    if (Instance && Instance->IsCanClick())
        TileMatchHelper::Select(Instance);
}

void TileView::SetSelect(bool isSelect)
{
    // The frame follows the selection even during a hint. Deselecting only hides the frame; a
    // running bounce plays on to scale 1.
    Show(_imgSelect, isSelect);
    // A hinted tile keeps its hint animation; the bounce would fight it.
    if (!isSelect || _tipSequence)
        return;
    // A new selection replaces an unfinished bounce. Both steps aim at fixed scales, 0.6 and then
    // 1, so one cut short at 0.8 still leads to full size.
    if (_selectSequence)
        _selectSequence->Kill();
    Engine::Transform* transform = GetTransform();
    _selectSequence = Engine::Tweens::NewSequence()
                          ->Append(Engine::Tweens::Scale(transform, SelectScale, SelectStepTime))
                          ->Append(Engine::Tweens::Scale(transform, 1.0f, SelectStepTime));
}

void TileView::ShowTip()
{
    if (_tipSequence)
        _tipSequence->Kill();
    Engine::Transform* transform = GetTransform();
    // A hint killed midway leaves the tile shrunk or tilted, so the new one starts from the rest
    // pose.
    transform->SetLocalScale(Engine::Vector3::One());
    transform->SetLocalRotation(0.0f);
    _tipSequence =
        Engine::Tweens::NewSequence()
            ->Append(Engine::Tweens::Scale(transform, TipScale, TipStepTime))
            ->Append(Engine::Tweens::PunchRotation(transform, TipPunchDegrees, TipStepTime, 10, 1.0f))
            ->Append(Engine::Tweens::Scale(transform, 1.0f, TipStepTime));
    // Loops without end, one round taking three steps of 0.5, or 1.5 in all, until CancelTip,
    // KillAnimations or another ShowTip kills it.
    _tipSequence->SetLoops(-1, Engine::ELoopType::Restart);
}

void TileView::CancelTip()
{
    if (!_tipSequence)
        return;
    _tipSequence->Kill();
    // The pointer itself marks a hint as showing: left set, it would keep IsTipShowing true and
    // block the select bounce.
    _tipSequence.reset();
    GetTransform()->SetLocalScale(Engine::Vector3::One());
    GetTransform()->SetLocalRotation(0.0f);
}

void TileView::MoveToTargetBlock(const BlockInstance& block, float time)
{
    BoardDrawing* board = _board.Get();
    Engine::GameObject* cell = board ? board->BlockObject(block.Index) : nullptr;
    // With no board or no such cell the tile stays where it is, under its old parent.
    if (cell == nullptr)
        return;
    // Reparenting comes before the glide, so that the local zero it heads for is the origin of the
    // new cell.
    GetGameObject()->SetParent(cell, true);
    Engine::Tweens::Kill(GetTransform());
    Engine::Tweens::LocalMove(GetTransform(), Engine::Vector3::Zero(), time);
}

void TileView::ChangeTileStyle()
{
    Engine::Image* picture = _imgTile.Get();
    if (picture == nullptr)
        return;
    Engine::Transform* transform = picture->GetTransform();
    Engine::Tweens::Kill(transform);
    // First half of the flip: the picture is squeezed to zero width in 0.1, and the completion
    // widens it again in another 0.1.
    auto flip = Engine::Tweens::ScaleX(transform, 0.0f, FlipTime);
    flip->OnComplete(
        [self = GetHandle<TileView>()]
        {
            TileView* view = self.Get();
            if (view == nullptr)
                return;
            // The swap happens at zero width, where it can't be seen. The sprite is looked up now
            // and not when the flip began, so a TileID changed in between counts.
            view->ApplySprite();
            if (Engine::Image* shown = view->_imgTile.Get())
                Engine::Tweens::ScaleX(shown->GetTransform(), 1.0f, FlipTime);
        });
}

void TileView::SetMaskActive(bool isMaskActive)
{
    Show(_imgMask, isMaskActive);
}

bool TileView::IsActive() const
{
    return GetGameObject()->ActiveSelf();
}

void TileView::ReturnToPool()
{
    KillAnimations();
    // Without a tile, OnBlockClick and ApplySprite do nothing until the next Init.
    Instance = nullptr;
    if (Engine::ObjectPool* pool = Engine::ObjectPool::Find(GameDefine::Pool_Tile))
        pool->Release(GetGameObject());
    else
        GetGameObject()->SetActive(false);
}

Engine::Vector2 TileView::GetTileImageSize() const
{
    const Engine::Image* picture = _imgTile.Get();
    // Without a picture the answer is the board's tile size, the same one ResetView gives the box.
    return picture ? picture->GetRectTransform()->Size() : BoardDrawing::TileSize;
}

void TileView::KillAnimations()
{
    // Iterates over pointers to the members, so that reset empties the members themselves and not
    // copies.
    for (Engine::SequencePtr* sequence : {&_tipSequence, &_selectSequence})
    {
        if (*sequence)
            (*sequence)->Kill();
        sequence->reset();
    }
    // The glide and the flip belong to neither sequence, so the root's and the picture's
    // transforms are cleared separately.
    Engine::Tweens::Kill(GetTransform());
    if (Engine::Image* picture = _imgTile.Get())
        Engine::Tweens::Kill(picture->GetTransform());
}

// The board is not among these fields; it is handed over through SetBoard, and until then
// MoveToTargetBlock does nothing.
void TileView::ReadFields(TileView& view, const nlohmann::json& json, const Engine::TemplateContext& context)
{
    using VornFramework::Detail::ReadRef;
    ReadRef(json, "_rectTile", context, view._rectTile);
    ReadRef(json, "_btnTile", context, view._btnTile);
    ReadRef(json, "_imgTile", context, view._imgTile);
    ReadRef(json, "_imgSelect", context, view._imgSelect);
    ReadRef(json, "_imgMask", context, view._imgMask);
}

void TileView::Register()
{
    Engine::ComponentRegistry::Register<TileView>("TileView", &TileView::ReadFields);
}
} // namespace TileGamePlay
