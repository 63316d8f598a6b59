/*
 * Offers two ways to fetch a level arrangement, one from an editable URL and one from the debug
 * URL, both ending in FetchLevelConfig. The request runs as a coroutine, so the button press
 * returns before the result is known, and a tip reports the outcome later.
 */
#include "Cheat/MainCategory_Config.h"

#include "Cheat/CheatController.h"
#include "Cheat/CheatTask.h"
#include "GameData/Cloud/FirebaseConst.h"
#include "GameData/StorageConfig/MainLevelConfig.h"
#include "TileGamePlay/LevelArrange.h"
#include "Views/Common/TipView.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Coroutine/CoroutineUtil.h"

namespace VornFramework
{
std::string MainCategory_Config::DebugLevelConfigUrl()
{
    return FirebaseConst::Root() + "level" + FirebaseConst::DIR + "main_level_arrange_debug.json" +
           FirebaseConst::END;
}

void MainCategory_Config::FetchLevelConfig(const std::string& url)
{
    std::shared_ptr<MainLevelConfig> store = MainLevelConfig::Instance();
    if (!store)
    {
        TipUtil::ShowTip(FailureTip);
        return;
    }
    // The store checks the scheme, bounds the wait and the size, and refuses a body that is not
    // a complete arrangement, so a failure leaves the arrangement and its cache as they were.
    CoroutineUtil::Instance()->Begin(store->CRRequestStorageConfig(
        url,
        [weak = std::weak_ptr<MainLevelConfig>(store)](TileGamePlay::LevelArrange arrange)
        {
            // The callback holds only a weak reference, so it does not itself keep the store
            // alive; if the store has gone, the arrangement is dropped.
            if (auto current = weak.lock())
                current->config(std::move(arrange));
            TipUtil::ShowTip(SuccessTip);
        },
        [](const std::string& reason)
        {
            Vorn::Log::W("Cheat", "level arrangement fetch failed: {0}", reason);
            TipUtil::ShowTip(FailureTip);
        }));
}

void MainCategory_Config::InitCategory(CheatController& manager)
{
    // Set on each build of the rows, so building them again replaces a typed URL with this
    // default.
    _stageLevelConfigUrl = FirebaseConst::CDNRoot() + "level/main_level_arrange.abtest.6.json";
    // The callbacks capture this, so the category object must outlive its rows. The button reads
    // the field when pressed and therefore uses the text applied last.
    manager.AddMainTask(CategoryName, "CustomLevelConfig")
        .AppendInput([this] { return _stageLevelConfigUrl; },
                     [this](const std::string& text) { _stageLevelConfigUrl = text; }, false)
        .AppendButton("Fetch Config", [this](CheatTask&) { FetchLevelConfig(_stageLevelConfigUrl); });
    manager.AddMainTask(CategoryName, "DebugLevelConfig")
        .AppendButton("Fetch Config", [](CheatTask&) { FetchLevelConfig(DebugLevelConfigUrl()); });
}
} // namespace VornFramework
