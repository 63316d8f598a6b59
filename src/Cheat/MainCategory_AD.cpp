/*
 * Adds three labels with ad unit ids and a button that opens the mediation debugger. The labels
 * ask the SDK through callbacks instead of storing the ids, so each evaluation shows the ids in
 * use at that moment.
 */
#include "Cheat/MainCategory_AD.h"

#include "Cheat/CheatController.h"
#include "Cheat/CheatTask.h"
#include "VornSDK/AdUnitIds.h"
#include "VornSDK/VornSDK.h"

namespace VornFramework
{
void MainCategory_AD::InitCategory(CheatController& manager)
{
    const std::string category = Category();
    manager.AddMainTask(category, "Banner ID").AppendLabel([] { return Vorn::AdUnitIdsInUse().banner; });
    manager.AddMainTask(category, "Inter ID").AppendLabel([] { return Vorn::AdUnitIdsInUse().interstitial; });
    manager.AddMainTask(category, "Reward ID").AppendLabel([] { return Vorn::AdUnitIdsInUse().rewarded; });
    manager.AddMainTask(category, "广告")
        .AppendButton("广告调试模式", [](CheatTask&) { Vorn::VornSDK::ShowMaxMediationDebugger(); });
}
} // namespace VornFramework
