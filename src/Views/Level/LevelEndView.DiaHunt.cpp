/*
 * Runs the hunt part of the level end on the view's step queue. Label i is paired by position with
 * entry i of LevelStatistics::CollectHuntTypeList, so both lists must keep their order until the
 * counting is done. Control goes from the collect step to the last paired label, from its callback
 * to one queued reward step per due label, and from each reward popup back to the queue. With no
 * labels or no reward row, PlayQueueAction is called directly, because the claim buttons stay
 * blocked until the queue reaches its last step.
 */
#include "Views/Level/LevelEndView.h"

#include "TileGamePlay/LevelStatistics.h"
#include "Views/DiaHunt/DiaHuntLabel.h"
#include "Views/Level/DiaHuntEvent.h"
#include "Views/Reward/RewardViewData.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "Vorn.Runtime/Utils/EngineExtensions.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UIModule/GameViewMgr.h"

using TileGamePlay::LevelStatistics;

// The hunt steps of the level end: the pairs found in the level are counted into their labels,
// then every label that reached its threshold pays its stage through the reward popup.

void LevelEndView::InitDiamondHuntLabels()
{
    for (const auto& handle : _diaHuntLabels)
        if (DiaHuntLabel* label = handle.Get())
        {
            label->InitDiaHuntLabel();
            // The labels here only count; they do not open the hunt popup.
            label->SetClickable(false);
        }
}

void LevelEndView::ShowDiamondHuntLabels()
{
    const auto& collected = LevelStatistics::CollectHuntTypeList;
    for (size_t i = 0; i < _diaHuntLabels.size(); ++i)
    {
        DiaHuntLabel* label = _diaHuntLabels[i].Get();
        if (label == nullptr)
            continue;
        // With three labels and one collected type, label 0 is refreshed with that type's data,
        // while labels 1 and 2 are hidden.
        if (i >= collected.size())
        {
            VornFramework::EngineExtensions::UpdateActive(label, false);
            continue;
        }
        label->ShowRefresh(DiaHuntEvent::Current().GetDiaHuntData(collected[i]));
    }
}

void LevelEndView::CollectDiamondHuntAction()
{
    const auto& collected = LevelStatistics::CollectHuntTypeList;
    const size_t count = std::min(collected.size(), _diaHuntLabels.size());
    if (collected.size() > _diaHuntLabels.size())
        Vorn::LogExtension::LogWarning(*this,
                                       "LevelEndView: {0} hunt pairs but {1} labels; the rest count unseen",
                                       collected.size(), _diaHuntLabels.size());
    if (count == 0)
    {
        // Pairs without a label still count.
        for (DiaHuntItemType type : collected)
            DiaHuntEvent::Current().CollectHunt(type, DiaHuntEvent::PairCollectNum);
        PlayQueueAction();
        return;
    }
    // The loop runs over the collected types, not the labels, so that pairs without a label are
    // credited too. With four types and three labels, count is 3 and the entry at index 3 is
    // counted without animation.
    for (size_t i = 0; i < collected.size(); ++i)
    {
        DiaHuntEvent::Current().CollectHunt(collected[i], DiaHuntEvent::PairCollectNum);
        DiaHuntLabel* label = i < count ? _diaHuntLabels[i].Get() : nullptr;
        if (label == nullptr)
            continue;
        VornFramework::EngineExtensions::UpdateActive(label, true);
        std::function<void()> done;
        // Only the label at count - 1 gets the callback: one per label would start the next step
        // several times over. It holds a handle because the view may be gone when the label
        // finishes.
        if (i == count - 1)
            done = [self = GetHandle<LevelEndView>()]
            {
                if (LevelEndView* view = self.Get())
                    view->GetDiamondHuntRewardAction();
            };
        label->Collect(DiaHuntEvent::PairCollectNum, std::move(done));
    }
}

void LevelEndView::GetDiamondHuntRewardAction()
{
    const size_t count = std::min(LevelStatistics::CollectHuntTypeList.size(), _diaHuntLabels.size());
    // Added at the front from the last label down, so they run in label order.
    for (size_t i = count; i-- > 0;)
    {
        DiaHuntLabel* label = _diaHuntLabels[i].Get();
        if (label == nullptr || !label->IsCanGetCurrentStageReward())
            continue;
        // If labels 0 and 2 are due, 2 is pushed first and 0 goes in front of it, so 0 pays first.
        // The front is used so that rewards come before the streak steps and the button release
        // already waiting in the queue.
        AddEndQueueAction(
            "GetDiaHuntReward",
            [self = GetHandle<LevelEndView>(), handle = _diaHuntLabels[i]]
            {
                if (LevelEndView* view = self.Get())
                    view->GetDiaHuntReward(handle.Get());
            },
            false);
    }
    PlayQueueAction();
}

void LevelEndView::GetDiaHuntReward(DiaHuntLabel* label)
{
    // A null label gives no rewards either, so the check below covers it and the label can be used
    // afterwards without another test.
    const auto rewards = label ? label->GetCurrentStageReward() : std::nullopt;
    if (!rewards)
    {
        // A threshold without a reward row pays nothing; the steps go on.
        Vorn::LogExtension::LogError(*this, "GetDiaHuntReward rewards is null");
        PlayQueueAction();
        return;
    }
    const auto item = label->GetDiaHuntItemData();
    DiaHuntEvent::Current().SpendHunt(item ? item->Type : DiaHuntItemType::start, rewards,
                                      label->GetNextHuntNum(), label->GetCurrentHuntNum());
    auto afterReward = [self = GetHandle<LevelEndView>(), handle = label->GetHandle<DiaHuntLabel>()]
    {
        LevelEndView* view = self.Get();
        if (view == nullptr)
            return;
        VornFramework::EngineExtensions::UpdateActive(handle.Get(), false);
        view->SetViewVisible(true);
        Vorn::EngineExtensions::StartDelayed(view, 1,
                                             [self]
                                             {
                                                 if (LevelEndView* again = self.Get())
                                                     again->PlayQueueAction();
                                             });
    };
    // The popup credits the stage when it opens.
    auto data =
        std::make_shared<RewardViewData>(ERewardCategory::diamond_hunt, label->GetTargetPos(),
                                         Engine::Vector3(0.4f, 0.4f, 1.0f), *rewards, ESpineType::Bag, false);
    // If the popup does not open, the callback is run here to keep the queue moving, and the view
    // stays visible.
    if (!VornFramework::UIModule::GameViewMgr::Instance()->ShowViewByName("RewardView", data, afterReward))
    {
        afterReward();
        return;
    }
    SetViewVisible(false);
}
