#pragma once

#include "TileGamePlay/TileInstance.h"
#include "VornFramework/Define/GameDefine.h"

namespace TileGamePlay
{
// A rocket: matched as a pair, it fires at another equal pair. It keeps its picture through a
// change of style.
class RocketTileInstance : public TileInstance
{
public:
    static constexpr int32_t RocketTileID = 1000;

    bool IsCanRefill() const override { return false; }
    void SetIsCanRefill(bool) override {}
    std::string_view PoolItemName() const override { return GameDefine::PoolItem_TileRocketView; }
};
} // namespace TileGamePlay
