/*
 * Wires the pause popup's switches and buttons once, refreshes the switches on each show, and
 * turns a button press into resuming, leaving or opening another popup. Resuming, or closing a
 * popup opened from here, sets the static LevelView::IsLevelRuning, by which LevelView::Update
 * counts level time. Restart and home share LeaveLevel, which runs the leave action at once or
 * hands it to LevelQuitView inside LevelQuitData. Each button handler ends with this popup
 * closing.
 */
#include "Views/Level/LevelPauseView.h"

#include "Engine/UI/Button.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameServices/AppAnalytics.h"
#include "TileGamePlay/LevelStatistics.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelQuitData.h"
#include "Views/Level/LevelQuitView.h"
#include "Views/Level/LevelRushEvent.h"
#include "Views/Level/LevelView.h"
#include "Views/Main/MainView.h"
#include "Views/Setting/SettingSwitches.h"
#include "VornFramework/UI/BtnToggle.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"
#include "VornSDK/VornSDK.h"

using TileGamePlay::LevelController;
using VornFramework::AppAnalytics;
using VornFramework::ESettingSource;
using VornFramework::GameGlobalData;
using VornFramework::UIModule::GameViewMgr;

void LevelPauseView::OnInitView()
{
    using ESwitch = SettingSwitches::ESwitch;
    SettingSwitches::Bind(_soundToggle.Get(), ESwitch::Sound, ESettingSource::game_pause);
    SettingSwitches::Bind(_musicToggle.Get(), ESwitch::Music, ESettingSource::game_pause);
    SettingSwitches::Bind(_vibrationToggle.Get(), ESwitch::Vibration, ESettingSource::game_pause);
    // A handle that resolves to null leaves just that button unwired; the others still work.
    auto bind = [](const Engine::Handle<Engine::Button>& button, std::function<void()> action)
    {
        if (Engine::Button* b = button.Get())
            b->OnClick().AddListener(std::move(action));
    };
    bind(_btnClose, [this] { OnContinueLevel(); });
    bind(_btnContinue, [this] { OnContinueLevel(); });
    bind(_btnRestart, [this] { OnRestartBtnClick(); });
    bind(_btnHome, [this] { OnHomeBtnClick(); });
    bind(_btnTheme, [this] { OnThemeBtnClick(); });
    bind(_btnPlayGuide, [this] { OnPlayGuideBtnClick(); });
}

void LevelPauseView::OnShow(VornFramework::UIModule::ViewDataPtr)
{
    // The switches may have changed since the last show, so they are read again rather than
    // trusted from OnInitView.
    UpdateValues();
    AppAnalytics::LevelPauseImp(LevelController::Instance().LevelName());
}

void LevelPauseView::UpdateValues()
{
    using ESwitch = SettingSwitches::ESwitch;
    SettingSwitches::Refresh(_soundToggle.Get(), ESwitch::Sound);
    SettingSwitches::Refresh(_musicToggle.Get(), ESwitch::Music);
    SettingSwitches::Refresh(_vibrationToggle.Get(), ESwitch::Vibration);
}

void LevelPauseView::OnContinueLevel()
{
    LevelView::IsLevelRuning = true;
    CloseSelf();
}

void LevelPauseView::LeaveLevel(bool isQuit, std::function<void()> leave)
{
    std::vector<std::function<void()>> actions;
    // Both asked, in this order: the streak check appends its reset to the actions.
    const bool starsEarned = TileGamePlay::LevelStatistics::IsShowCommonQuitWarning();
    // Kept out of the condition below, where || would skip this call, and the reset it appends,
    // once stars are earned.
    const bool streakRuns = LevelRushEvent::Current().CheckShowQuitWarning(&actions);
    if (starsEarned || streakRuns)
    {
        // The leave action goes last, so on confirm the streak reset has run before the level is
        // restarted or left.
        actions.push_back(std::move(leave));
        auto data = std::make_shared<LevelQuitData>();
        data->QuitActions = std::move(actions);
        data->IsQuit = isQuit;
        // The dialog can outlive this popup, which closes below, so it gets a handle to resolve
        // later instead of a raw this.
        auto self = GetHandle<LevelPauseView>();
        data->ContinueAction = [self]
        {
            if (LevelPauseView* pause = self.Get())
                pause->OnContinueLevel();
        };
        GameViewMgr::Instance()->ShowView<LevelQuitView>(data);
    }
    else
    {
        VornFramework::Detail::GuardedCall("LevelPauseView leave", leave);
    }
    CloseSelf();
}

void LevelPauseView::OnRestartBtnClick()
{
    LeaveLevel(false, [] { LevelController::Instance().LevelRestart(); });
}

void LevelPauseView::OnHomeBtnClick()
{
    LeaveLevel(true,
               []
               {
                   GameViewMgr::Instance()->ShowView<MainView>();
                   GameViewMgr::Instance()->CloseView<LevelView>();
                   LevelController::Instance().LevelQuit();
               });
}

void LevelPauseView::ShowOverLevel(const std::string& viewType, std::function<void()> onClosed)
{
    // Serves both ways out: as the close callback, and called directly when the view cannot be
    // shown, so onClosed and the clock are handled either way. It holds no this, because the popup
    // closes before it runs. onClosed may be empty, as it is for the play guide.
    auto closed = [onClosed = std::move(onClosed)]
    {
        if (onClosed)
            onClosed();
        // Nothing else restarts the clock over a level that goes on.
        if (GameViewMgr::Instance()->IsViewShow<LevelView>())
            LevelView::IsLevelRuning = true;
    };
    if (!GameViewMgr::Instance()->ShowViewByName(viewType, {}, closed))
        closed();
}

void LevelPauseView::OnThemeBtnClick()
{
    // The banner is down while the themes are open, and the callback brings it back unless the
    // player has NoAD. Missing player data counts as a player who sees it.
    Vorn::VornSDK::HideBanner();
    ShowOverLevel("ThemeView",
                  []
                  {
                      const VornFramework::PlayerData* player = GameGlobalData::PlayerData();
                      if (player == nullptr || !player->NoAD())
                          Vorn::VornSDK::ShowBanner("theme_view");
                  });
    CloseSelf();
}

void LevelPauseView::OnPlayGuideBtnClick()
{
    ShowOverLevel("PlayGuideView", nullptr);
    CloseSelf();
}
