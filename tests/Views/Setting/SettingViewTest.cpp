// The settings popup in the booted game, opened from the home screen as a player opens it.
#include "Views/Setting/SettingView.h"

#include "Cheat/CheatController.h"
#include "Cheat/CheatWindowData.h"
#include "Cheat/Overlays/FPSShow.h"
#include "Cheat/Overlays/UIRaycastShow.h"
#include "Engine/Render/Renderer.h"
#include "Engine/SecretText.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Engine/UI/Text.h"
#include "Features/Rate/RateMailUtil.h"
#include "GameData/Player/SettingData.h"
#include "GameServices/VornSDKService.h"
#include "Support/RecordedLinks.h"
#include "Views/Common/TipView.h"
#include "Views/Guide/PlayGuideView.h"
#include "Views/Level/LevelFixture.h"
#include "Views/Main/MainView.h"
#include "Views/Setting/SettingSwitches.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "VornFramework/UI/BtnToggle.h"
#include "VornSDK/VornSDK.h"

#include <filesystem>

namespace
{
using namespace LevelTest;
using VornFramework::GameGlobalData;
using VornFramework::VornSDKService;
using VornFramework::UIModule::GameViewMgr;

class SettingViewTest : public LevelFixture
{
protected:
    // Goes to the home screen at level 5 and taps its settings button, so each test starts with
    // the popup open. If a check fails here, the test body does not run.
    void SetUp() override
    {
        LevelFixture::SetUp();
        MainView* home = GoHome(5);
        ASSERT_NE(home, nullptr);
        Step(30);
        Press(home->_btnSetting);
        // Gives the popup time to finish opening before it is looked up and tapped.
        StepSeconds(0.4f);
        settings = Shown<SettingView>();
        ASSERT_NE(settings, nullptr);
    }

    template <class T> static T* Shown()
    {
        T* view = GameViewMgr::Instance()->GetView<T>();
        return view && view->IsActived() ? view : nullptr;
    }
    // Taps the button's place on the screen instead of calling its handler, so the input takes the
    // player's route through the event system. The two steps let the tap be handled, and callers
    // that time their taps must count them.
    static void Press(const Engine::Handle<Engine::Button>& button)
    {
        ASSERT_TRUE(button.Get());
        Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(button->GetGameObject()));
        Step(2);
    }
    static void Press(VornFramework::BtnToggle* toggle) { Press(toggle->_btnToggle); }
    // With no toast on screen the text is empty, so comparing it with the expected tip also tells
    // whether the toast is showing.
    static std::string ToastText()
    {
        TipView* tip = Shown<TipView>();
        return tip ? tip->_txtContent->GetText() : std::string();
    }

    SettingView* settings = nullptr;
};

class SettingScreenshotTest : public SettingViewTest
{
protected:
    // The option has to be given at launch, which the base SetUp carries out. The picture that the
    // test checks is requested later under its own path.
    Engine::LaunchOptions MakeOptions() override
    {
        Engine::LaunchOptions options = SettingViewTest::MakeOptions();
        options.screenshot = "unused.png";
        return options;
    }
};

TEST_F(SettingViewTest, AQuickRunOfTapsLongerThanTheThresholdTurnsDeveloperModeOn)
{
    struct Case
    {
        const char* name;
        std::vector<float> pauses; // before each tap after the first, seconds
        bool turnsOn;
    };
    // The threshold is read from the view, so changing it there does not break the cases.
    const int total = settings->_cheatClickTotal;
    // The first tap has no pause before it, so this many pauses make one tap more than the
    // threshold.
    const std::vector<float> quick(static_cast<size_t>(total), 0.3f);
    std::vector<float> broken = quick;
    // The long pause splits the run in the middle. With a threshold of 10 that would be 6 taps and
    // then 5, neither of them enough.
    broken[static_cast<size_t>(total / 2)] = 0.6f;
    const Case cases[] = {
        {"as many taps as the threshold", std::vector<float>(static_cast<size_t>(total - 1), 0.3f), false},
        {"one tap more", quick, true},
        {"one tap more with a pause over half a second", broken, false},
        {"one tap more, each just inside the pause", std::vector<float>(static_cast<size_t>(total), 0.45f),
         true},
    };
    for (const Case& c : cases)
    {
        // Flag and toast are cleared before each case, or a success in one would make the next
        // look like a success too.
        VornSDKService::SetCheatFlag(false);
        if (TipView* tip = Shown<TipView>())
            tip->CloseSelf();
        StepSeconds(1.0f); // any earlier run ends
        Press(settings->_btnVersion);
        for (float pause : c.pauses)
        {
            // Press has already stepped two frames since the last tap, so they are taken off to
            // keep the pause exact.
            StepSeconds(pause - 2 * Frame);
            Press(settings->_btnVersion);
        }
        EXPECT_EQ(VornSDKService::IsCheatEnabled(), c.turnsOn) << c.name;
        EXPECT_EQ(ToastText() == SettingView::CheatOpenTip, c.turnsOn) << c.name;
    }
    VornSDKService::SetCheatFlag(false);
}

TEST_F(SettingViewTest, ReachingTheThresholdAgainShowsTheToastAgainButBuildsTheToolsOnce)
{
    for (int round = 0; round < 2; ++round)
    {
        // Both overlays are switched off at the start of each round, so the checks below prove
        // that this round switched them on.
        FPSShow::SetFPSShow(false);
        UIRaycastShow::SetUIRaycastShow(false);
        if (TipView* tip = Shown<TipView>())
            tip->CloseSelf();
        StepSeconds(1.0f);
        // The loop includes the threshold itself, which gives the one tap more that is needed.
        for (int tap = 0; tap <= settings->_cheatClickTotal; ++tap)
        {
            Press(settings->_btnVersion);
            StepSeconds(0.1f);
        }
        EXPECT_EQ(ToastText(), SettingView::CheatOpenTip) << round;
        EXPECT_TRUE(FPSShow::IsShowFPS()) << round;
        EXPECT_TRUE(UIRaycastShow::IsShowRaycast()) << round;
        EXPECT_TRUE(CheatController::Instance().IsInitialized());
        EXPECT_TRUE(CheatController::Instance().IsLogReporterCreated());
        EXPECT_NE(CheatController::Instance().CheatRoot(), nullptr) << "the open button, without a restart";
    }
    const auto* timeRows =
        CheatController::Instance().GetWindow(CheatController::MainWindowName).GetCategoryContent("Time");
    ASSERT_NE(timeRows, nullptr);
    // Building the menu again in the second round would add its rows a second time.
    EXPECT_EQ(timeRows->Count(), 8u) << "the menu's rows are built once";
    EXPECT_EQ(Engine::PreferenceStore::Default().GetInt(VornSDKService::kCheatFlagKey, 0), 1)
        << "developer mode stays on across launches";
    // The flag is kept in the preference store, so it is cleared here to keep developer mode out
    // of later tests.
    VornSDKService::SetCheatFlag(false);
}

TEST_F(SettingViewTest, TheContactMailGoesToTheSystemOpenerWithTheDeviceIdMasked)
{
    const std::string deviceId = Vorn::ZEBConfig::ZEB_DEVICE_ID();
    // The check on the middle part below cuts four characters from each end, so the id must be
    // long enough to leave something to search for.
    ASSERT_GT(deviceId.size(), 12u);
    // Created before the tap, so that the link is recorded when the button opens it.
    TestSupport::RecordedLinks links;
    Press(settings->_btnContact);
    ASSERT_EQ(links.Opened().size(), 1u);
    const std::string link = links.Opened()[0];
    EXPECT_TRUE(link.starts_with("mailto:support@quorvelantix.com?subject=Quorvelantix&body="
                                 "%0A%0A%0A--------------------%0AUSER_ID%3A"))
        << link;
    const std::string masked = Engine::SecretText::MaskEnds(deviceId);
    EXPECT_EQ(masked.substr(0, 4), deviceId.substr(0, 4));
    // In the escaped body %0A is a line break and %3A a colon, so this matches a whole line up to
    // the start of the next.
    EXPECT_NE(link.find("%0ADEVICEID%3A" + RateMailUtil::EscapeURL(masked) + "%0ACOUNTRY%3A"),
              std::string::npos)
        << link;
    EXPECT_EQ(link.find(RateMailUtil::EscapeURL(deviceId)), std::string::npos) << "never the whole id";
    // The middle of the id must not appear either, since a mask that altered only the ends would
    // pass the check on the whole id.
    EXPECT_EQ(link.find(RateMailUtil::EscapeURL(deviceId.substr(4, deviceId.size() - 8))), std::string::npos);
    EXPECT_NE(link.find("%0AVERSION%3A" + RateMailUtil::EscapeURL(Vorn::VornSDK::AppVersion()) + "%0A"),
              std::string::npos)
        << link;
    EXPECT_TRUE(Shown<SettingView>() != nullptr) << "the popup stays";
}

TEST_F(SettingViewTest, PrivacyAndTermsPagesGoToTheSameOpener)
{
    TestSupport::RecordedLinks links;
    Press(settings->_btnPrivacy);
    Press(settings->_btnTerms);
    Step(3);
    const std::vector<std::string> opened = links.Opened();
    ASSERT_EQ(opened.size(), 2u);
    for (const std::string& url : opened)
        EXPECT_TRUE(url.starts_with("https://")) << url;
    // Two equal links would mean that both buttons open the same page.
    EXPECT_NE(opened[0], opened[1]);
}

TEST_F(SettingViewTest, EachSwitchShowsAndStoresItsSettingAndTheNextShowReadsItBack)
{
    using ESwitch = SettingSwitches::ESwitch;
    struct Case
    {
        VornFramework::BtnToggle* toggle;
        ESwitch which;
    };
    const Case cases[] = {{settings->_toggleMusic.Get(), ESwitch::Music},
                          {settings->_toggleSound.Get(), ESwitch::Sound},
                          {settings->_toggleNotification.Get(), ESwitch::Notification},
                          {settings->_toggleVibration.Get(), ESwitch::Vibration}};
    for (const Case& c : cases)
    {
        ASSERT_NE(c.toggle, nullptr);
        // The starting value is read, not assumed, so the test holds whatever the defaults are.
        // One tap must flip both the stored setting and the switch on screen.
        const bool before = SettingSwitches::IsOn(c.which);
        EXPECT_EQ(c.toggle->IsOn(), before);
        Press(c.toggle);
        EXPECT_EQ(SettingSwitches::IsOn(c.which), !before);
        EXPECT_EQ(c.toggle->IsOn(), !before);
    }

    // Changed elsewhere while closed (the pause dialog): the next show reads the stored values.
    settings->CloseSelf();
    StepSeconds(0.5f);
    // Written straight to the data, past the popup, so the switch can only be right if showing the
    // popup reads the value again.
    GameGlobalData::SettingData().SetEnableVibration(true);
    GameViewMgr::Instance()->ShowView<SettingView>();
    StepSeconds(0.4f);
    EXPECT_TRUE(settings->_toggleVibration->IsOn());
}

TEST_F(SettingViewTest, VersionUserIdAndTheGuide)
{
    const Vorn::VornAppVersion build = Vorn::VornAppVersion::Load();
    // For example, version 1.2 with code 34 reads "1.2 (34)".
    EXPECT_EQ(settings->_txtVersion->GetText(), build.version + " (" + build.code + ")");
    EXPECT_EQ(settings->_txtUserId->GetText(), Vorn::VornSDK::UID());
    EXPECT_FALSE(settings->_restoreGroup->ActiveSelf()) << "this store restores by itself";

    Press(settings->_btnHowToPlay);
    // Long enough for the settings to close and the guide to take their place.
    StepSeconds(0.7f);
    EXPECT_EQ(Shown<SettingView>(), nullptr);
    EXPECT_NE(Shown<PlayGuideView>(), nullptr);
}

TEST_F(SettingScreenshotTest, TheSettingsPopup)
{
    Step(30);
    std::filesystem::create_directories("screenshots");
    const std::string path = "screenshots/settings.png";
    // The request only marks the coming frame for capture, so a step has to follow before the
    // result is checked.
    Engine::Renderer::RequestScreenshot(path);
    Step();
    EXPECT_TRUE(Engine::Renderer::LastScreenshotSucceeded());
    EXPECT_TRUE(std::filesystem::exists(path));
}
} // namespace
