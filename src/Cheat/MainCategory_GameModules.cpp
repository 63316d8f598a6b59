/*
 * Builds rows that act directly on the level-rush module, the hunt module and the level config,
 * reading their state anew in each callback. The hunt rows depend on whether the hunt is open and
 * has data while InitCategory runs, so the set of rows can become outdated. For that reason
 * InitCategory keeps the controller: the Refresh button clears the category and runs the same
 * method again through it.
 */
#include "Cheat/MainCategory_GameModules.h"

#include "Cheat/CheatController.h"
#include "Cheat/CheatNumber.h"
#include "Cheat/CheatTask.h"
#include "Cheat/CheatWindowData.h"
#include "Features/DiaHunt/DiaHuntModule.h"
#include "Features/DiaHunt/DiaHuntUtil.h"
#include "Features/LevelRush/LevelRushModule.h"
#include "GameData/Config/LevelConfig.h"

#include <algorithm>
#include <array>

namespace VornFramework
{
namespace
{
// Describes one toggle. The pointer to member names the bool it controls, so a single loop can
// serve all the switches without code for each field.
struct LevelSwitch
{
    const char* title;
    const char* caption;
    bool LevelConfig::*field;
};

constexpr std::array<LevelSwitch, 6> LEVEL_SWITCHES{{
    {"L_Move", "Level Move", &LevelConfig::move_enable},
    {"L_Bomb", "Level Bomb", &LevelConfig::bomb_enable},
    {"L_Obstacle", "Level Obstacle", &LevelConfig::obstacle_enable},
    {"L_Spawn", "Level Spawn", &LevelConfig::spawn_enable},
    {"L_GoldTile", "Level Gold Tile", &LevelConfig::gold_tile_enable},
    {"L_Energy", "Level Energy", &LevelConfig::energy_ball_enable},
}};

int32_t RushLevel()
{
    return LevelRushModule::Instance().Data().RushLevel();
}

// The lower bound lives here, so the typed value and both buttons share it: -1 pressed at level 0
// leaves 0.
void SetRushLevel(int32_t value)
{
    LevelRushModule::Instance().Data().SetRushLevel(std::max(value, 0));
}

// The count of the hunt's current entry of the type: a row built from an older period still
// reads and writes what is there now.
int32_t CurrentCollectNum(DiaHuntItemType type)
{
    const DiaHuntItemData* entry = DiaHuntModule::Instance().Data().Find(type);
    return entry == nullptr ? 0 : entry->CollectNum;
}
} // namespace

// Applies no lower bound of its own; the typed and minus callbacks raise their counts to at least
// 0 before calling.
void MainCategory_GameModules::SetDiamondHuntCollectNum(DiaHuntItemType type, int32_t collectNum)
{
    if (DiaHuntModule::Instance().Data().Find(type) != nullptr)
        DiaHuntModule::Instance().CheatSetCollectNum(type, collectNum);
}

void MainCategory_GameModules::InitCategory(CheatController& manager)
{
    // Kept but not owned: the controller must still exist when Refresh is pressed.
    _manager = &manager;
    manager.AddMainTask(CategoryName, " ")
        .AppendButton("Refresh",
                      [this](CheatTask& task)
                      {
                          // The window is taken out of the task now because the deferred step
                          // removes this task; the closure carries the window and never touches
                          // the task.
                          CheatWindowData* window = task.ParentWindowData;
                          if (window == nullptr || _manager == nullptr)
                              return;
                          // Rebuilt after the click: the pressed row is one of the rows that go.
                          CheatController::Instance().Defer(
                              [this, window]
                              {
                                  // The order matters: without clearing first, the new rows would
                                  // be added beside the old ones, and the view is refreshed last
                                  // so that it shows the finished set.
                                  window->ClearCategoryTask(CategoryName);
                                  InitCategory(*_manager);
                                  window->RefreshView();
                              });
                      });
    manager.AddMainTask(CategoryName, "LevelRush")
        .AppendToggle(
            "LevelRush Enable", [] { return LevelRushModule::CheatEnable; },
            [](bool on) { LevelRushModule::CheatEnable = on; });
    manager.AddMainTask(CategoryName, "RushLevel")
        .AppendInput([] { return std::to_string(RushLevel()); },
                     [](const std::string& text)
                     {
                         if (auto value = ParseCheatNumber(text))
                             SetRushLevel(*value);
                     },
                     true)
        .AppendButton("+1",
                      [](CheatTask& task)
                      {
                          SetRushLevel(RushLevel() + 1);
                          task.RefreshControl();
                      })
        .AppendButton("-1",
                      [](CheatTask& task)
                      {
                          SetRushLevel(RushLevel() - 1);
                          task.RefreshControl();
                      });
    manager.AddMainTask(CategoryName, "DiaHunt")
        .AppendToggle(
            "DiamondHunt Enable", [] { return DiaHuntModule::CheatEnable; },
            [](bool on) { DiaHuntModule::CheatEnable = on; });
    // Decided once per build. A hunt that opens or gets its data later has its rows added by the
    // next Refresh.
    AddHuntRows(manager);
    // The member pointer is copied into both callbacks, so they do not depend on the loop
    // variable.
    for (const LevelSwitch& entry : LEVEL_SWITCHES)
        manager.AddMainTask(CategoryName, entry.title)
            .AppendToggle(
                entry.caption,
                [field = entry.field]
                {
                    auto config = LevelConfig::Instance();
                    // Without a level config the switch reads as off.
                    return config && (*config).*field;
                },
                [field = entry.field](bool on)
                {
                    // Sets the field on the shared config object; without one the press changes
                    // nothing.
                    if (auto config = LevelConfig::Instance())
                        (*config).*field = on;
                });
}

void MainCategory_GameModules::AddHuntRows(CheatController& manager)
{
    DiaHuntModule& hunt = DiaHuntModule::Instance();
    // A closed hunt or one without data adds no rows, and the category's other rows are
    // unaffected.
    if (!hunt.IsDiamondHuntOpen() || hunt.Data().IsNullData())
        return;
    for (const DiaHuntItemData& item : hunt.Data().CollectDatas)
    {
        // The callbacks copy the type instead of keeping a reference to the entry, because the
        // list can be replaced while the row exists. They look the entry up again by type on each
        // use.
        const DiaHuntItemType type = item.Type;
        manager.AddMainTask(CategoryName, DiaHuntUtil::GetCurrencyName(type))
            .AppendInput([type] { return std::to_string(CurrentCollectNum(type)); },
                         [type](const std::string& text)
                         {
                             if (auto value = ParseCheatNumber(text))
                                 SetDiamondHuntCollectNum(type, std::max(*value, 0));
                         },
                         false)
            .AppendButton("+1",
                          [type](CheatTask& task)
                          {
                              // If the type no longer has an entry, the count reads as 0 and the
                              // setter ignores the resulting 1.
                              SetDiamondHuntCollectNum(type, CurrentCollectNum(type) + 1);
                              task.RefreshControl();
                          })
            .AppendButton("-1",
                          [type](CheatTask& task)
                          {
                              // A count of 0 gives -1, which is raised back to 0.
                              SetDiamondHuntCollectNum(type, std::max(CurrentCollectNum(type) - 1, 0));
                              task.RefreshControl();
                          });
    }
}
} // namespace VornFramework
