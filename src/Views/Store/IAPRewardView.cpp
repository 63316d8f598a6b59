/*
 * Fills the reward cells from the data passed to each show, hides the unused ones, and closes on
 * Claim.
 */
#include "Views/Store/IAPRewardView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Views/Reward/ItemView.h"

void IAPRewardView::OnInitView()
{
    if (Engine::Button* claim = _btnClaim.Get())
        claim->OnClick().AddListener([this] { CloseSelf(); });
}

void IAPRewardView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    // Missing data or data of another type leaves the previous list in place.
    if (auto data = std::dynamic_pointer_cast<IAPRewardViewData>(viewData))
        _rewardList = data->RewardDatas;
    for (size_t i = 0; i < _itemViews.size(); ++i)
    {
        ItemView* cell = _itemViews[i].Get();
        if (cell == nullptr)
            continue;
        // Three rewards and five cells: cells 0 to 2 are filled, 3 and 4 hidden. Rewards beyond
        // the last cell aren't drawn.
        const bool used = i < _rewardList.size();
        if (used)
            cell->Init(_rewardList[i], true);
        cell->GetGameObject()->SetActive(used);
    }
}

void IAPRewardView::OnClose()
{
    for (auto& handle : _itemViews)
        if (ItemView* cell = handle.Get())
            cell->GetGameObject()->SetActive(false);
}
