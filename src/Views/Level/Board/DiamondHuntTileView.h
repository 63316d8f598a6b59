#pragma once

#include "Views/Level/Board/TileView.h"

namespace Engine
{
class SkeletonAnimation;
}

namespace GameModules
{
class UISpineRatioFitter;
}

namespace TileGamePlay
{
// The gift-box tile of the collection event: a skinned box idling on the board that plays its
// opening when its pair is matched and then returns itself to the pool.
class DiamondHuntTileView : public TileView
{
public:
    static constexpr float HuntDelayTime = 0.4f;

    Engine::Handle<GameModules::UISpineRatioFitter> SpineRatioFitter;
    Engine::Handle<Engine::SkeletonAnimation> TileSpine;

    void Init(TileInstance& tile) override;
    void InitGift(TileInstance& tile);
    bool OpenGift() override;

    static void Register();
};
} // namespace TileGamePlay
