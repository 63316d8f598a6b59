/*
 * Declares the popup for a purchase's rewards and the data object that brings them to it.
 * StoreView puts the rewards of the bought product into an IAPRewardViewData and passes it to
 * ShowView; OnShow copies the list and spreads it over the cells.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "GameData/Reward/RewardItem.h"
#include "VornFramework/UIModule/ViewBase.h"
#include "VornFramework/UIModule/ViewData.h"

#include <vector>

namespace Engine
{
class Button;
}
class ItemView;

class IAPRewardViewData : public VornFramework::UIModule::ViewData
{
public:
    std::vector<RewardItem> RewardDatas;
};

// What a bought product gave (already credited): one item cell per reward, as many as the view
// has cells; Claim closes it.
class IAPRewardView : public VornFramework::UIModule::ViewBase
{
public:
    std::string ViewName() const override { return "iap_reward"; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::PopLayer;
    }
    VornFramework::UIModule::EViewShow ViewShow() const override
    {
        return VornFramework::UIModule::EViewShow::None;
    }
    VornFramework::UIModule::EViewClose ViewClose() const override
    {
        return VornFramework::UIModule::EViewClose::None;
    }
    bool DontDestroy() const override { return true; }
    // Deliberately empty: the back key does nothing here.
    void Back() override {}

    // Filled from the template in its order; the reward at index i goes to the cell at index i. A
    // handle may be empty and is then skipped.
    std::vector<Engine::Handle<ItemView>> _itemViews;
    Engine::Handle<Engine::Button> _btnClaim;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;

private:
    std::vector<RewardItem> _rewardList;
};
