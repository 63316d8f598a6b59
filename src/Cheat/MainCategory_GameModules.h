#pragma once

#include "Cheat/ICheatCategory.h"
#include "TileGamePlay/DiaHuntItemType.h"

#include <cstdint>

namespace VornFramework
{
// "Modules": force-opens the two timed events, sets the streak level and the hunt counts, and
// switches the level mechanics of the level config in memory.
class MainCategory_GameModules : public ICheatCategory
{
public:
    static constexpr const char* CategoryName = "Modules";

    std::string Category() const override { return CategoryName; }
    void InitCategory(CheatController& manager) override;

    // Into the hunt's current entry of that type, saved; nothing when the period has none.
    static void SetDiamondHuntCollectNum(DiaHuntItemType type, int32_t collectNum);

private:
    void AddHuntRows(CheatController& manager);

    CheatController* _manager = nullptr;
};
} // namespace VornFramework
