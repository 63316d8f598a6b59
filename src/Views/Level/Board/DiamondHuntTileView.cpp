/*
 * Shows a tile as a skinned skeleton in place of the usual picture. Init prepares the view for its
 * tile, and OpenGift plays the opening once and hands the view back to its pool when that
 * animation completes.
 */
#include "Views/Level/Board/DiamondHuntTileView.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "TileGamePlay/DiamondHuntTileInstance.h"
#include "VornFramework/UI/UISpineRatioFitter.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

namespace TileGamePlay
{
void DiamondHuntTileView::Init(TileInstance& tile)
{
    ResetView(tile);
    if (GameModules::UISpineRatioFitter* fitter = SpineRatioFitter.Get())
        fitter->Fit();
    if (Engine::Image* picture = _imgTile.Get())
        picture->GetGameObject()->SetActive(false);
    InitGift(tile);
}

void DiamondHuntTileView::InitGift(TileInstance& tile)
{
    Engine::SkeletonAnimation* skeleton = TileSpine.Get();
    if (skeleton == nullptr)
        return;
    const auto* gift = dynamic_cast<const DiamondHuntTileInstance*>(&tile);
    // A tile of another kind falls back to the skin "blue". The skin is named before Initialize
    // and the animation set after it.
    skeleton->SetInitialSkinName(gift ? gift->SpineSkin : "blue");
    skeleton->Initialize();
    skeleton->SetAnimation(0, "idle", true);
}

// False means that no opening plays and no return to the pool was arranged here, so the caller
// still has the view to deal with.
bool DiamondHuntTileView::OpenGift()
{
    Engine::SkeletonAnimation* skeleton = TileSpine.Get();
    if (skeleton == nullptr)
        return false;
    Engine::TrackEntryPtr entry = skeleton->SetAnimation(0, "baoxiang2", false);
    if (!entry)
        return false;
    // The handle is looked up when the animation ends, as the view may be gone by then.
    entry->Complete().AddListener(
        [self = GetHandle<DiamondHuntTileView>()](Engine::TrackEntry&)
        {
            if (DiamondHuntTileView* view = self.Get())
                view->ReturnToPool();
        });
    return true;
}

void DiamondHuntTileView::Register()
{
    Engine::ComponentRegistry::Register<DiamondHuntTileView>(
        "DiamondHuntTileView",
        [](DiamondHuntTileView& view, const nlohmann::json& json, const Engine::TemplateContext& context)
        {
            // Reads the fields inherited from TileView before this class's own.
            ReadFields(view, json, context);
            VornFramework::Detail::ReadRef(json, "SpineRatioFitter", context, view.SpineRatioFitter);
            VornFramework::Detail::ReadRef(json, "TileSpine", context, view.TileSpine);
        });
}
} // namespace TileGamePlay
