#pragma once

#include "TileGamePlay/TileInstance.h"
#include "VornFramework/Define/GameDefine.h"

#include <string>

namespace TileGamePlay
{
// A gift box of the collection event. Its removal opens the gift first: the board goes on only
// when the opening has run its time.
class DiamondHuntTileInstance : public TileInstance
{
public:
    static constexpr double GiftOpenTime = 0.4;

    std::string SpineSkin;

    bool IsCanRefill() const override { return false; }
    void SetIsCanRefill(bool) override {}
    std::string_view PoolItemName() const override { return GameDefine::PoolItem_TileDiamondView; }

    void Remove(std::function<void()> callback) override;
};
} // namespace TileGamePlay
