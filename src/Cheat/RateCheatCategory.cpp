/*
 * Fills the test rating configuration and adds the menu rows that show and change the rating
 * state. CheatInit sets the values first, then adds the rows; their callbacks read and write
 * later, when the menu shows or uses them. Two separate states are involved: the static RateCheat
 * settings and the rating data reached through RateManager.
 */
#include "Cheat/RateCheatCategory.h"

#include "Cheat/CheatController.h"
#include "Cheat/CheatTask.h"
#include "Cheat/CheatWindowData.h"
#include "Features/Rate/RateCheat.h"
#include "Features/Rate/RateManager.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <fmt/format.h>

namespace VornFramework
{
namespace
{
// Asked for again in each callback, so no row holds a reference to the data between two clicks.
RateData& Data()
{
    return RateManager::Instance().GetRateData();
}
} // namespace

void RateCheatCategory::CheatInit(CheatController& manager)
{
    // The test settings can show the prompt: with `enable` off they would only ever hide it.
    RateCheat::CheatRateConfig.enable = true;
    RateCheat::CheatRateConfig.finish_games = 100;
    RateCheat::CheatRateConfig.gap_days = 3;
    RateCheat::CheatRateConfig.last_pop_gap_days = 10;

    manager.AddMainTask(Category, "显示")
        .AppendButton("打开Rate界面",
                      [](CheatTask& task)
                      {
                          RateManager::Instance().ShowRateView();
                          if (task.ParentWindowData != nullptr)
                              task.ParentWindowData->Close();
                      });
    // The toggle flips only the flag. The test values set above are in place either way, so
    // switching it on needs no further setup.
    manager.AddMainTask(Category, "配置")
        .AppendToggle(
            "应用评分测试配置", [] { return RateCheat::IsEnableCheatRateConfig; },
            [](bool on) { RateCheat::IsEnableCheatRateConfig = on; });
    // The text is built in a callback rather than here, so a refresh can show the value of that
    // moment.
    manager.AddMainTask(Category, "days")
        .AppendLabel([] { return fmt::format("登录天数gap_days:{0}", RateCheat::CheatRateConfig.gap_days); });
    manager.AddMainTask(Category, "level")
        .AppendLabel(
            [] { return fmt::format("通过关卡finish_games:{0}", RateCheat::CheatRateConfig.finish_games); });
    manager.AddMainTask(Category, "pops")
        .AppendLabel(
            [] {
                return fmt::format("评分间隔天数last_pop_gap_days:{0}",
                                   RateCheat::CheatRateConfig.last_pop_gap_days);
            });
    manager.AddMainTask(Category, "用户评分")
        .AppendToggle(
            "是否完成评分[完成一次不会再显示评分]", [] { return Data().HasFinishRate(); },
            [](bool on) { Data().SetHasFinishRate(on); });
    manager.AddMainTask(Category, "用户GapDays")
        .AppendLabel([] { return std::to_string(Data().GapDays()); })
        .AppendButton("+1",
                      [](CheatTask& task)
                      {
                          // The step is stored before the refresh, because the label beside it
                          // reads the stored count again: at 2, "+1" stores 3 and the label then
                          // shows 3.
                          Data().SetGapDays(Data().GapDays() + 1);
                          task.RefreshControl();
                      })
        .AppendButton("-1",
                      [](CheatTask& task)
                      {
                          Data().SetGapDays(Data().GapDays() - 1);
                          task.RefreshControl();
                      });
    manager.AddMainTask(Category, "显示评分")
        .AppendToggle(
            "是否显示过评分", [] { return Data().HasShowRate(); },
            [](bool on) { Data().SetHasShowRate(on); });
    manager.AddMainTask(Category, "评价间隔时间")
        .AppendLabel(
            [] { return std::to_string(Data().GetLastPopGapPassDays(TimeUtil::GetCurrentTimeStamp())); })
        .AppendButton("增加间隔时间",
                      [](CheatTask& task)
                      {
                          // The interval is counted from the stored time of the last prompt, so
                          // moving that time back one day lengthens the interval by a day while
                          // the clock stays as it is.
                          Data().SetLastPopRateTime(Data().LastPopRateTime() - TimeUtil::DAY_TO_SECOND);
                          if (task.ParentWindowData != nullptr)
                              task.ParentWindowData->RefreshControl(Category);
                      });
}
} // namespace VornFramework
