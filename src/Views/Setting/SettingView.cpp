/*
 * Runs the settings popup: switches, links, version label, player id and a hidden tap counter on
 * the version button. Listeners are bound once in OnInitView, while OnShow re-reads whatever may
 * have changed since the last showing. The contact mail and developer tools actions are installed
 * from outside through static setters and shared by every instance. Update only times the gap
 * between version taps.
 */
#include "Views/Setting/SettingView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "GameServices/VornSDKService.h"
#include "Views/Common/TipView.h"
#include "Views/Setting/SettingSwitches.h"
#include "Vorn.Runtime/Settings/VornAppVersion.h"
#include "VornFramework/UI/BtnToggle.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"
#include "VornSDK/VornSDK.h"

using VornFramework::ESettingSource;
using VornFramework::VornSDKService;
using ESwitch = SettingSwitches::ESwitch;

namespace
{
// A function-local static is built on first use, so the setter can run before any view exists and
// regardless of static initialisation order.
std::function<void()>& DeveloperToolsStarter()
{
    static std::function<void()> starter;
    return starter;
}

std::function<void()>& ContactMailSender()
{
    static std::function<void()> sender;
    return sender;
}

// A button absent from the template is skipped, so the popup still works without it.
void Bind(const Engine::Handle<Engine::Button>& button, std::function<void()> action)
{
    if (Engine::Button* b = button.Get())
        b->OnClick().AddListener(std::move(action));
}
} // namespace

void SettingView::SetDeveloperToolsStarter(std::function<void()> starter)
{
    DeveloperToolsStarter() = std::move(starter);
}

void SettingView::SetContactMailSender(std::function<void()> sender)
{
    ContactMailSender() = std::move(sender);
}

// AddListener adds to the listeners already there, so a second run on the same buttons would make
// one click act twice.
void SettingView::OnInitView()
{
    const Vorn::VornAppVersion build = Vorn::VornAppVersion::Load();
    SettingSwitches::Bind(_toggleMusic.Get(), ESwitch::Music, ESettingSource::settings);
    SettingSwitches::Bind(_toggleSound.Get(), ESwitch::Sound, ESettingSource::settings);
    SettingSwitches::Bind(_toggleNotification.Get(), ESwitch::Notification, ESettingSource::settings);
    SettingSwitches::Bind(_toggleVibration.Get(), ESwitch::Vibration, ESettingSource::settings);
    Bind(_btnMask, [this] { CloseSelf(); });
    Bind(_btnClose, [this] { CloseSelf(); });
    // Restoring is asked for only where the store does not restore by itself; there is no such
    // store here, so the group stays hidden and its button unbound.
    if (Engine::GameObject* restore = _restoreGroup.Get())
        restore->SetActive(false);
    Bind(_btnHowToPlay, [this] { OnHowToPlayBtnClick(); });
    Bind(_btnContact, [this] { OnContactBtnClick(); });
    Bind(_btnPrivacy, [] { VornSDKService::OpenPrivacyPage(); });
    Bind(_btnTerms, [] { VornSDKService::OpenTermsPage(); });
    Bind(_btnVersion, [this] { OnVersionBtnClick(); });
    // Version "1.4.0" with code "27" reads "1.4.0 (27)"; with an empty code it reads just "1.4.0".
    if (Engine::Text* version = _txtVersion.Get())
        version->SetText(build.code.empty() ? build.version : build.version + " (" + build.code + ")");
}

void SettingView::OnShow(VornFramework::UIModule::ViewDataPtr)
{
    // The pause dialog changes the same stored settings, so toggles bound earlier may be out of
    // date by now.
    RefreshSwitches();
    const std::string uid = Vorn::VornSDK::UID();
    if (Engine::Text* text = _txtUserId.Get())
        text->SetText(uid);
    // The id is whole on screen for the player to quote; a log line shows only its start.
    if (!uid.empty())
        Engine::Debug::Log("[Game][SDK] --- Settings Using VornSDK.UID: " + Engine::SecretText::Mask(uid));
}

void SettingView::RefreshSwitches()
{
    SettingSwitches::Refresh(_toggleMusic.Get(), ESwitch::Music);
    SettingSwitches::Refresh(_toggleSound.Get(), ESwitch::Sound);
    SettingSwitches::Refresh(_toggleNotification.Get(), ESwitch::Notification);
    SettingSwitches::Refresh(_toggleVibration.Get(), ESwitch::Vibration);
}

void SettingView::OnHowToPlayBtnClick()
{
    if (auto* mgr = VornFramework::UIModule::GameViewMgr::Instance())
        mgr->ShowViewByName("PlayGuideView");
    CloseSelf();
}

void SettingView::OnContactBtnClick()
{
    if (ContactMailSender())
        VornFramework::Detail::GuardedCall("SettingView contact mail", ContactMailSender());
    else
        Engine::Debug::LogWarning("[Game] --- SettingView: no contact mail sender");
}

// Each tap restarts the timer and raises the count. The count is raised before the comparison, so
// the tap after _cheatClickTotal is the one that passes: with a total of 5, taps one to five
// return and the sixth goes on.
void SettingView::OnVersionBtnClick()
{
    _cheatTimeCounter = 0.0f;
    _enableCheatCounter = true;
    if (++_cheatClickCount <= _cheatClickTotal)
        return;
    _cheatClickCount = 0;
    VornSDKService::SetCheatFlag(true);
    // Setting the flag is only a request; the service's own answer decides whether the tools open.
    if (VornSDKService::IsCheatEnabled())
        OpenCheat();
}

// The tip appears even when no starter is installed.
void SettingView::OpenCheat()
{
    TipUtil::ShowTip(CheatOpenTip);
    if (DeveloperToolsStarter())
        VornFramework::Detail::GuardedCall("SettingView developer tools", DeveloperToolsStarter());
}

// Idle until a version tap starts the timer. A pause longer than _cheatTimeDelta drops the taps so
// far, and a pause of exactly that length still counts. With a delta of 1, taps 0.8 apart keep
// adding up, because each one sets the timer back to zero.
void SettingView::Update()
{
    if (!_enableCheatCounter)
        return;
    _cheatTimeCounter += Engine::Time::DeltaTime();
    if (_cheatTimeCounter > _cheatTimeDelta)
    {
        _enableCheatCounter = false;
        _cheatTimeCounter = 0.0f;
        _cheatClickCount = 0;
    }
}
