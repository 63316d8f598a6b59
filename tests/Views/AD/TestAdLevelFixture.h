#pragma once

#include "Platform/Ads/AdsPlatform.h"
#include "Platform/Ads/MediationSettings.h"
#include "Platform/Ads/SimulatedMediationService.h"
#include "Platform/Ads/TestAdScreen.h"
#include "Views/Level/LevelFixture.h"
#include "Views/Main/MainView.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace LevelTest
{
// The booted game on the desktop's simulated mediation network, set up by the settings file the
// game reads from its data folder; the test ad and the banner strip as they reach the screen.
class TestAdLevelFixture : public LevelFixture
{
protected:
    Engine::LaunchOptions MakeOptions() override
    {
        Engine::LaunchOptions options = LevelFixture::MakeOptions();
        std::filesystem::create_directories(options.dataDir);
        std::ofstream(std::filesystem::path(options.dataDir) / Platform::MediationSettings::FileName)
            << mediationSettings;
        return options;
    }

    template <class T> static T* Shown()
    {
        auto* mgr = VornFramework::UIModule::GameViewMgr::Instance();
        T* view = mgr ? mgr->GetView<T>() : nullptr;
        return view && view->IsActived() ? view : nullptr;
    }
    static Platform::TestAdScreen* Screen()
    {
        auto service = std::dynamic_pointer_cast<Platform::SimulatedMediationService>(
            Platform::AdsPlatform::Mediation());
        return service ? dynamic_cast<Platform::TestAdScreen*>(service->Presenter()) : nullptr;
    }
    static Engine::GameObject* FullscreenAd() { return Screen() ? Screen()->Fullscreen() : nullptr; }
    // The banner strip while it is drawn.
    static Engine::GameObject* BannerStrip()
    {
        Engine::GameObject* banner = Screen() ? Screen()->Banner() : nullptr;
        return banner && banner->ActiveInHierarchy() ? banner : nullptr;
    }
    static void Press(Engine::GameObject* target)
    {
        ASSERT_NE(target, nullptr);
        Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(target));
        Step(2);
    }
    // Waits out the test ad's countdown and taps its close button.
    static void CloseTheTestAd()
    {
        Engine::GameObject* close = FullscreenAd() ? FullscreenAd()->Find("Close") : nullptr;
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(StepUntil([&] { return close->ActiveSelf(); }, 60 * 15)) << "the countdown ends";
        Press(close);
        ASSERT_TRUE(StepUntil([] { return FullscreenAd() == nullptr; }, 120));
    }
    // The home screen of a player at the level given, from wherever a start leads.
    static MainView* HomeAt(int32_t level)
    {
        if (!StepUntil([] { return (View() != nullptr && LevelView::IsLevelRuning) || Shown<MainView>(); },
                       60 * 10))
            return nullptr;
        if (View() != nullptr)
            return GoHome(level);
        Player().SetLevel(level);
        return Shown<MainView>();
    }

    // Immediate answers on later frames; a short countdown keeps the test ads quick.
    std::string mediationSettings =
        R"({"seed": 7, "callbacks": "frame", "start_latency_ms": 0, "banner": {"latency_ms": 0},
            "interstitial": {"latency_ms": 0, "countdown_seconds": 1},
            "rewarded": {"latency_ms": 0, "countdown_seconds": 2}})";
};
} // namespace LevelTest
