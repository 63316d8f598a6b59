#pragma once

#include "Engine/Storage/PreferenceStore.h"
#include "GameData/Config/GameConfig.h"
#include "Platform/Analytics/CallRecorder.h"
#include "Platform/Analytics/RecordingCloudAnalytics.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "GameData/Player/PlayerDataV2.h"
#include "GameData/Player/PlayerDataVersionHandler.h"
#include "GameData/Reward/StarRewardConfig.h"
#include "Views/Chest/ChestProgressView.h"
#include "Views/Chest/ChestProgressViewData.h"
#include "Views/Level/LevelFixture.h"
#include "Views/Reward/RewardView.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ChestTest
{
using namespace LevelTest;
using VornFramework::UIModule::GameViewMgr;

// The booted game with a star chest table of 30 stars, then 40, each chest giving 20 coins and
// a hint; the level chest table is the packaged one (the first chest at level 5).
class ChestFlowFixture : public LevelFixture
{
protected:
    static constexpr int32_t ChestCoins = 20;

    void SetUp() override
    {
        LevelFixture::SetUp();
        auto stars = std::make_shared<VornFramework::StarRewardConfig>();
        stars->StarsConfig = {30, 40};
        stars->RewardsConfig = {VornFramework::StarRewardItem{"90001,20|90005,1", {}}};
        VornFramework::GameConfig::Instance().RegisterConfig(stars);
        // Out of the new player's first level and its tutorial, onto the home screen.
        ASSERT_NE(GoHome(1), nullptr);
        recorder = std::make_shared<Platform::CallRecorder>();
        Vorn::AnalyticsPlatform::SetCloudAnalytics(std::make_shared<Platform::RecordingCloudAnalytics>(recorder));
    }

    void TearDown() override
    {
        Vorn::AnalyticsPlatform::SetCloudAnalytics(nullptr);
        LevelFixture::TearDown();
    }

    template <class V> static V* Shown()
    {
        V* view = GameViewMgr::Instance()->GetView<V>();
        return view && view->IsActived() ? view : nullptr;
    }

    // The player as a win leaves them: level won, stars credited, then the chest screen.
    static ChestProgressView* ShowChests(int32_t wonLevel, int32_t starsBefore, int32_t earned)
    {
        Player().SetLevel(wonLevel + 1);
        Player().SetStar(starsBefore + earned);
        GameViewMgr::Instance()->ShowViewByName(
            "ChestProgressView", std::make_shared<ChestProgressViewData>(wonLevel, starsBefore, earned));
        Step();
        return Shown<ChestProgressView>();
    }

    // The record as a fresh reader of the database finds it: only what was flushed.
    static nlohmann::json CommittedRecord()
    {
        VornFramework::PlayerDataVersionHandler::WaitForSaves();
        Engine::PreferenceStore reader(Engine::PreferenceStore::Default().File());
        return nlohmann::json::parse(reader.GetString(VornFramework::PlayerDataV2::SAVE_KEY, "null"));
    }

    // Each currency report that reached cloud analytics since the set-up, as
    // "earn coin 15 bal 115 reward/ scene" (event, currency, value, balance, category/item, scene).
    std::vector<std::string> CurrencyReports() const
    {
        std::vector<std::string> reports;
        for (const Platform::RecordedCall& call : recorder->Calls("LogEvent"))
        {
            const std::string name = call.args["name"];
            if (name != "earn_virtual_currency" && name != "spend_virtual_currency")
                continue;
            const auto& p = call.args["params"];
            std::string report = (name == "earn_virtual_currency" ? "earn " : "spend ");
            report += p["virtual_currency_name"].get<std::string>() + " " + p["value"].dump() + " bal " +
                      p["balance"].dump() + " " + p["item_category"].get<std::string>() + "/" +
                      p["item_name"].get<std::string>();
            if (p.contains("scene"))
                report += " " + p["scene"].get<std::string>();
            reports.push_back(report);
        }
        return reports;
    }

    // Taps the claim of the reward popup once its buttons are up.
    static bool ClaimReward()
    {
        if (!StepUntil([] { return Shown<RewardView>() && Shown<RewardView>()->AreBtnsShown(); }, 400))
            return false;
        RewardView* popup = Shown<RewardView>();
        Engine::Button* claim = popup->_btnClaimAD->GetGameObject()->ActiveInHierarchy()
                                    ? popup->_btnTxtClaim.Get()
                                    : popup->_btnClaim.Get();
        if (!StepUntil([claim] { return claim->GetGameObject()->ActiveInHierarchy(); }, 400))
            return false;
        Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(claim->GetGameObject()));
        Step(2);
        return Shown<RewardView>() == nullptr;
    }

    Platform::CallRecorderPtr recorder;
};
} // namespace ChestTest
