/*
 * Fills the quit or restart warning with what this level has earned: stars in the first cell, then
 * one cell for each hunt entry. All cells are hidden first and the needed ones shown again, so
 * nothing remains from an earlier refresh.
 */
#include "Views/Level/CommonQuit.h"

#include "Engine/UI/Text.h"
#include "GameData/ILUtil.h"
#include "TileGamePlay/LevelStatistics.h"
#include "Views/Reward/ItemView.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Extensions/EngineExtensions.h"

using TileGamePlay::LevelStatistics;
using VornFramework::EngineExtensions;

namespace
{
int32_t HuntItemID(DiaHuntItemType type)
{
    switch (type)
    {
    case DiaHuntItemType::clover:
        return GameDefine::ItemDiaHuntClover;
    case DiaHuntItemType::feather:
        return GameDefine::ItemDiaHuntFeather;
    default:
        return 0;
    }
}
} // namespace

void CommonQuit::RefreshCommonQuit(bool isQuit)
{
    if (Engine::Text* warn = TxtWarn.Get())
        warn->SetText(VornFramework::ILUtil::Translate(isQuit ? "quit_warning" : "restart_warning"));
    for (const auto& cell : RewardItemViews)
        EngineExtensions::UpdateActive(cell.Get(), false);
    auto showCell = [this](size_t index, const RewardItem& reward)
    {
        // Rewards beyond the last cell are dropped: with three cells, a third hunt would need
        // index 3 and is skipped.
        if (index >= RewardItemViews.size())
            return;
        if (ItemView* cell = RewardItemViews[index].Get())
        {
            cell->Init(reward, false);
            EngineExtensions::UpdateActive(cell, true);
        }
    };
    // The star cell is filled even when the count is zero.
    showCell(0, RewardItem(GameDefine::ItemStar, LevelStatistics::StarCount));
    const auto& hunts = LevelStatistics::CollectHuntTypeList;
    // Hunt i goes to cell i + 1, and each entry stands for one pair, so it shows 2 items.
    for (size_t i = 0; i < hunts.size(); ++i)
        showCell(i + 1, RewardItem(HuntItemID(hunts[i]), HuntPairCount));
}
