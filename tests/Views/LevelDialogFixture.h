#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Input.h"
#include "Engine/UI/Text.h"
#include "GameData/AD/LevelInterstitialUtil.h"
#include "GameData/GameStateFixture.h"
#include "GameData/ILUtil.h"
#include "Support/ScriptedAds.h"
#include "TileGamePlay/LevelStatistics.h"
#include "Views/Level/DiaHuntEvent.h"
#include "Views/Level/LevelDialogComponents.h"
#include "Views/LevelRush/EventViewComponents.h"
#include "Views/OpenLevelRush.h"
#include "VornFramework/UI/ILText.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/ViewComponents.h"
#include "VornFramework/UIModule/ViewRegistry.h"
#include "VornSDK/VornSDK.h"

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace ViewsTest
{
using VornFramework::UIModule::GameViewMgr;

// The facade's ad service as a test scripts it: what is loaded, and the callbacks of the ad on
// screen, for the test to fire.
using AdDouble = TestSupport::ScriptedAdManager;

// The game's state (record, analytics doubles, pinned clock) with the real view root, registry
// and packaged view templates on the null renderer at 1080 x 1920, and an ad double.
class LevelDialogFixture : public GameDataTest::GameStateFixture
{
protected:
    void SetUp() override
    {
        GameStateFixture::SetUp();
        Engine::Application::Reset();
        Engine::Renderer::SetBackend(std::make_unique<Engine::NullRenderBackend>(1080, 1920));
        Engine::Application::SetScreenSize({1080.0f, 1920.0f});
        Engine::Input::Reset();
        Engine::EventSystem::Reset();
        Engine::RegisterBuiltinComponents();
        Engine::Application::AddFrameHook(Engine::EFramePhase::EarlyUpdate,
                                          [] { Engine::EngineBootstrap::PumpInput(); });
        Engine::Application::AddFrameHook(Engine::EFramePhase::Render,
                                          [] { Engine::EngineBootstrap::RenderFrame(); });
        VornFramework::RegisterViewComponents();
        VornFramework::RegisterILComponents();
        RegisterLevelDialogComponents();
        RegisterEventViewComponents();
        Engine::TweenManager::Install();
        VornFramework::UIModule::ViewRegistry::Reset();
        Data().InitGameData(nullptr);
        TileGamePlay::LevelStatistics::ResetLevelStatistics();
        VornFramework::AD::LevelInterstitialUtil::Reset();
        ads = &TestSupport::InstallScriptedAds();
        Engine::InstantiateTemplate("ViewRoot.prefab");
        mgr = GameViewMgr::Instance();
    }

    void TearDown() override
    {
        if (HasFailure())
            for (const std::string& line : LogLines())
                std::cerr << "log: " << line << "\n";
        TestSupport::RemoveScriptedAds();
        LevelRushEvent::Install(nullptr);
        DiaHuntEvent::Install(nullptr);
        VornFramework::AD::LevelInterstitialUtil::Reset();
        Engine::TweenManager::Instance().Clear();
        Engine::Application::Reset();
        Engine::Input::Reset();
        Engine::EventSystem::Reset();
        GameStateFixture::TearDown();
        // A game booted later in this program opens its own data folder's store.
        Engine::PreferenceStore::CloseDefault();
    }

    static void Step(int frames = 1, float dt = 0.1f)
    {
        for (int i = 0; i < frames; ++i)
            Engine::Application::Tick(dt);
    }
    static void PressBack()
    {
        Engine::Input::InjectKey(Engine::EKeyCode::Escape);
        Step(3, 0.02f);
    }

    // The names of the events that reached cloud analytics, in order.
    std::vector<std::string> LoggedEvents() const
    {
        std::vector<std::string> names;
        for (const auto& call : Calls("cloud", "LogEvent"))
            names.push_back(call.args["name"].get<std::string>());
        return names;
    }
    int CountEvent(const std::string& name) const
    {
        int n = 0;
        for (const std::string& logged : LoggedEvents())
            n += logged == name ? 1 : 0;
        return n;
    }

    // A click on the button where the player sees it (its centre), through the raycast.
    static void Tap(const Engine::Component* target)
    {
        ASSERT_NE(target, nullptr);
        const Engine::Rect world = target->GetRectTransform()->WorldRect();
        Engine::Input::InjectTap(world.Center());
        Step(2, 0.02f);
    }
    static void Tap(const Engine::Handle<Engine::Button>& button) { Tap(button.Get()); }

    static std::string TextOf(const Engine::Handle<Engine::Text>& text)
    {
        return text.Get() ? text->GetText() : std::string("<none>");
    }

    OpenLevelRush& OpenRush(int32_t rushLevel, int32_t total = 100)
    {
        auto rush = std::make_unique<OpenLevelRush>();
        rush->rushLevel = rushLevel;
        rush->total = total;
        OpenLevelRush& ref = *rush;
        LevelRushEvent::Install(std::move(rush));
        return ref;
    }

    // The player has won levels 1 .. won.
    void SetWonLevel(int32_t won) { Record().SetLevel(won + 1); }

    // Owned by the ad service until the fixture ends.
    AdDouble* ads = nullptr;
    GameViewMgr* mgr = nullptr;
};
} // namespace ViewsTest
