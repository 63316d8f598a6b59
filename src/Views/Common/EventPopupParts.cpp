#include "Views/Common/EventPopupParts.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "GameData/AD/LevelInterstitialUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameData/StorageConfig/MainLevelConfig.h"
#include "Views/Main/MainView.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UIModule/GameViewMgr.h"

namespace EventPopupParts
{
void EventClock::Remember()
{
    for (size_t i = 0; i < hands.size(); ++i)
        if (VornFramework::RotateSelf* hand = hands[i].Get())
            _rotations[i] = hand->GetTransform()->LocalRotation();
}

void EventClock::Start()
{
    for (size_t i = 0; i < hands.size(); ++i)
        if (VornFramework::RotateSelf* hand = hands[i].Get())
        {
            hand->GetTransform()->SetLocalRotation(_rotations[i]);
            hand->SetEnabled(true);
        }
}

void EventClock::Stop()
{
    for (const auto& handle : hands)
        if (VornFramework::RotateSelf* hand = handle.Get())
            hand->SetEnabled(false);
}

bool Countdown::Tick(float deltaTime)
{
    if (interval <= 0)
        return false;
    timer += deltaTime;
    if (timer < static_cast<float>(interval))
        return false;
    timer = 0.0f;
    return true;
}

namespace
{
void StartLevel(const std::function<void()>& covered)
{
    auto config = VornFramework::MainLevelConfig::Instance();
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    if (!config || !player)
    {
        Vorn::Log::E("Main", "no level file or player record, the level cannot start");
        return;
    }
    config->PlayLevel(player->Level(), covered);
}
} // namespace

void PlayPlayerLevel(std::function<void()> covered)
{
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    if ((player && player->NoAD()) || !VornFramework::AD::LevelInterstitialUtil::CheckCanPlayInterstitial())
    {
        StartLevel(covered);
        return;
    }
    VornFramework::AD::LevelInterstitialUtil::ShowInterstitialAD("level_new", [covered = std::move(covered)]
                                                                 { StartLevel(covered); });
}

void PlayPlayerLevelFrom(VornFramework::UIModule::ViewBase& popup)
{
    PlayPlayerLevel(
        [self = popup.GetHandle<VornFramework::UIModule::ViewBase>()]
        {
            if (auto* view = self.Get())
                view->CloseSelf();
            if (auto* mgr = VornFramework::UIModule::GameViewMgr::Instance())
                mgr->CloseView<MainView>();
        });
}
} // namespace EventPopupParts
