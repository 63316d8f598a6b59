#pragma once

#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Input.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameData/StorageConfig/MainLevelConfig.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"
#include "TileGamePlay/BlockInstance.h"
#include "TileGamePlay/BoardView.h"
#include "TileGamePlay/LevelStatistics.h"
#include "TileGamePlay/TileInstance.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Views/Level/Board/TileView.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelView.h"
#include "Views/Level/PropButton.h"
#include "Views/Level/Tutorial/LevelTutorials.h"
#include "Views/Main/MainView.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Event/GameEvent.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace LevelTest
{
using TileGamePlay::LevelController;
using TileGamePlay::LevelStatistics;
using TileGamePlay::TileInstance;
using TileGamePlay::TileMatchHelper;
using TileGamePlay::TileView;

constexpr int32_t CoinID = 90001;
constexpr int32_t RefillID = 90003;
constexpr int32_t ShuffleID = 90004;
constexpr int32_t HintID = 90005;

// Counts the events of one type raised while it lives, keeping the last.
template <class E> struct EventCount
{
    int count = 0;
    E last{};
    EventCount() { VornFramework::EventMgr::Instance().AddListener(this, &EventCount::On); }
    ~EventCount() { VornFramework::EventMgr::Instance().RemoveListener(this, &EventCount::On); }
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;
    void On(const E& e)
    {
        ++count;
        last = e;
    }
};

// The game booted in-process, headless, on a data folder of its own, with the level's generator
// on a fixed seed. The clock is stepped by hand; taps go through the engine's input as a player's
// would. The player's level starts as the game starts it; StartLevel plays any other.
class LevelFixture : public ::testing::Test
{
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Time::SetManualRealtime(true);
        LevelController::SetLevelSeed(7);
        ASSERT_TRUE(App::GameBoot::Start(MakeOptions()));
        if (StartsInTheLevel())
        {
            ASSERT_TRUE(StepUntil([] { return View() != nullptr && LevelView::IsLevelRuning; }));
        }
        // The launch turns logging down outside developer mode; the tests read the log.
        Engine::Debug::SetEnabled(true);
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
        VornFramework::MainLevelHooks::SetShowTip([this](const std::string& text)
                                                  { toasts.push_back(text); });
        // Level 3 is the board tests' plain level: its booster introduction, a message waiting for
        // its OK, is seen as already done (its own tests show it).
        TileGamePlay::ThirdLevelTutorial::SetIsHasFinishThirdLevelTutorial(true);
    }

    // Whether SetUp steps the booted game up to its first running level; a fixture that watches
    // the start itself says no.
    virtual bool StartsInTheLevel() const { return true; }

    // Headless, on the test's own data folder; a fixture that wants pictures adds a screenshot.
    virtual Engine::LaunchOptions MakeOptions()
    {
        Engine::LaunchOptions options;
        options.headless = true;
        options.dataDir = (dir / "data").string();
        return options;
    }

    void TearDown() override
    {
        VornFramework::MainLevelHooks::SetShowTip({});
        App::GameBoot::Shutdown();
        LevelController::SetLevelSeed(std::nullopt);
        Engine::Time::SetManualRealtime(false);
        Engine::Debug::SetEchoToStderr(true);
    }

    static void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            Engine::Application::Tick(Frame);
    }
    static void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / Frame))); }
    template <class P> static bool StepUntil(P done, int maxFrames = 600)
    {
        for (int i = 0; i < maxFrames && !done(); ++i)
            Step();
        return done();
    }

    static LevelView* View()
    {
        auto* mgr = VornFramework::UIModule::GameViewMgr::Instance();
        LevelView* view = mgr ? mgr->GetView<LevelView>() : nullptr;
        return view && view->IsActived() ? view : nullptr;
    }
    static TileGamePlay::BoardView& Board() { return View()->Board(); }
    static VornFramework::PlayerData& Player() { return *VornFramework::GameGlobalData::PlayerData(); }
    // Sets a stock and tells the screens, as a reward does.
    static void SetItem(int32_t id, int32_t count)
    {
        VornFramework::GameGlobalData::Instance().SetItemCount(id, count);
        VornFramework::EventMgr::Instance().Raise(EventPlayerItemChange{});
    }
    static int32_t Item(int32_t id) { return VornFramework::GameGlobalData::Instance().GetItemCount(id); }

    // Plays a level as the home screen's Play would, without the curtain; true once it runs.
    static bool StartLevel(int32_t level)
    {
        VornFramework::MainLevelConfig::Instance()->PlayLevelNoTransition(
            level, [] { LevelController::Instance().OnLevelAnimShow(false); });
        return StepUntil(
            [level]
            { return View() && LevelController::Instance().Level == level && LevelView::IsLevelRuning; });
    }

    static TileInstance* At(int32_t x, int32_t y)
    {
        TileGamePlay::BlockInstance* block = Board().GetBlock(x, y);
        return block ? block->BindTile : nullptr;
    }
    // Taps a cell's tile and lets the match effect and the script's next step run.
    static void TapCell(int32_t x, int32_t y, float settle = 0.1f)
    {
        TileInstance* tile = At(x, y);
        ASSERT_NE(tile, nullptr) << x << "," << y;
        Tap(tile);
        StepSeconds(settle);
    }
    static void PlayPair(std::pair<int32_t, int32_t> a, std::pair<int32_t, int32_t> b)
    {
        TapCell(a.first, a.second);
        TapCell(b.first, b.second, 3.0f);
    }
    // Level 1's script played by taps as it teaches, the failing tap of its fourth step included;
    // the last pair empties the board.
    static void PlayLevelOneTutorial()
    {
        PlayPair({2, 3}, {4, 3});
        PlayPair({2, 3}, {3, 4});
        PlayPair({2, 3}, {4, 3});
        // Two turns are not enough around the masked tiles: the pair stays and the wrong path shows.
        TapCell(3, 2);
        TapCell(3, 4);
        ASSERT_NE(At(3, 2), nullptr);
        ASSERT_NE(At(3, 4), nullptr);
        StepSeconds(1.6f);
        // The rest of the board, freely.
        PlayPair({4, 3}, {4, 4});
        PlayPair({3, 3}, {2, 4});
        PlayPair({3, 2}, {3, 4});
    }

    // Leaves the running level for the home screen of a player at the level given; null when the
    // home screen is not shown.
    static MainView* GoHome(int32_t playerLevel)
    {
        // The level's first frames (its tutorial's first step) run before the player can leave.
        Step(5);
        LevelController::Instance().LevelQuit();
        auto* mgr = VornFramework::UIModule::GameViewMgr::Instance();
        mgr->CloseView<LevelView>();
        Player().SetLevel(playerLevel);
        mgr->ShowView<MainView>();
        Step(2);
        MainView* home = mgr->GetView<MainView>();
        return home && home->IsActived() ? home : nullptr;
    }

    // Level 1 without its tutorial and without tiles, for a test to place its own.
    static bool StartBareLevelOne()
    {
        if (!StartLevel(1))
            return false;
        LevelController::Instance().LevelTutorial.reset();
        Board().RemoveAllTile();
        // What the tutorial's first step covered or hid comes back.
        View()->SetGuideMaskActive(false);
        View()->SetPauseButtonActive(true);
        for (PropButton* button :
             {View()->_propBtnRefill.Get(), View()->_propBtnShuffle.Get(), View()->_propBtnHint.Get()})
            button->RefreshStatus();
        Step();
        return true;
    }

    static TileView* ViewOf(const TileInstance* tile)
    {
        return tile ? dynamic_cast<TileView*>(tile->View) : nullptr;
    }
    static Engine::Vector2 ScreenPointOf(const TileInstance* tile)
    {
        return Engine::EventSystem::ScreenPointOf(ViewOf(tile)->_rectTile->GetGameObject());
    }
    // A tap on the tile's picture, through the raycast.
    static void Tap(const TileInstance* tile)
    {
        Engine::Input::InjectTap(ScreenPointOf(tile));
        Step(2);
    }
    static void Tap(PropButton* button)
    {
        Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(button->GetGameObject()));
        Step(2);
    }

    static bool OnBoard(const TileInstance* tile)
    {
        for (const auto& entry : Board().TileDict())
            for (const TileInstance* t : entry.Tiles)
                if (t == tile)
                    return true;
        return false;
    }
    static std::pair<TileInstance*, TileInstance*> ConnectablePair()
    {
        auto pair = Board().FindCanMatchTile();
        return pair ? *pair : std::pair<TileInstance*, TileInstance*>{nullptr, nullptr};
    }
    // A tile on the board whose picture differs from tile's.
    static TileInstance* OtherPicture(const TileInstance* tile)
    {
        for (const auto& entry : Board().TileDict())
            if (entry.Id != tile->TileID && !entry.Tiles.empty())
                return entry.Tiles.front();
        return nullptr;
    }

    EngineTest::TempDir dir;
    EngineTest::LogCapture log;
    // The toasts shown (texts in the game's language).
    std::vector<std::string> toasts;
};
} // namespace LevelTest
