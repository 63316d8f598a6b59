// The game's loop as a player goes round it, headless, every step by an injected tap: from the
// splash into the levels, through their end and back home.
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Views/Chest/ChestProgressView.h"
#include "Views/Common/CurtainView.h"
#include "Views/Level/LevelEndView.h"
#include "Views/Level/LevelFixture.h"
#include "Views/Main/MainFragment.h"
#include "Views/Main/MainView.h"
#include "Views/Reward/RewardView.h"

#include <set>

namespace
{
using namespace LevelTest;
using VornFramework::UIModule::GameViewMgr;

class GameLoopTest : public LevelFixture
{
protected:
    bool StartsInTheLevel() const override { return false; }

    template <class T> static T* Shown()
    {
        GameViewMgr* mgr = GameViewMgr::Instance();
        T* view = mgr ? mgr->GetView<T>() : nullptr;
        return view && view->IsActived() ? view : nullptr;
    }
    static void Press(const Engine::Component* target)
    {
        ASSERT_NE(target, nullptr);
        Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(target->GetGameObject()));
        Step(2);
    }
    // Steps until the level given runs, watching on every frame whether the curtain was up and where
    // the top bar stood.
    struct LevelEntry
    {
        bool curtainSeen = false;
        std::set<std::pair<float, float>> topBarPositions;
    };
    static LevelEntry EnterLevel(int32_t level, int maxFrames = 1200)
    {
        LevelEntry entry;
        StepUntil(
            [&]
            {
                entry.curtainSeen |= Shown<CurtainView>() != nullptr;
                if (LevelView* level = View())
                {
                    const Engine::Vector2 top = level->_rectTop->AnchoredPosition();
                    entry.topBarPositions.insert({top.x, top.y});
                }
                return View() != nullptr && LevelController::Instance().Level == level &&
                       LevelView::IsLevelRuning;
            },
            maxFrames);
        return entry;
    }

    // Plays the running level out by taps on pairs that connect, until its end screen shows.
    static bool PlayOutByTaps(int maxPairs = 200)
    {
        for (int i = 0; i < maxPairs && !Shown<LevelEndView>(); ++i)
        {
            auto [a, b] = View() ? ConnectablePair() : std::pair<TileInstance*, TileInstance*>{};
            if (a == nullptr)
            {
                // A reshuffle, a move or the board's end is under way.
                StepSeconds(0.5f);
                continue;
            }
            Tap(a);
            Tap(b);
            StepSeconds(0.8f);
        }
        return StepUntil([] { return Shown<LevelEndView>() != nullptr; }, 600);
    }

    // On the chest screen: claims what its chests open in their reward popups, then, once its
    // buttons are in, taps Next or Home; true once tapped (and for Home, once the screen has gone).
    static bool LeaveChestScreen(bool next)
    {
        if (!StepUntil([] { return Shown<ChestProgressView>() != nullptr; }, 300))
            return false;
        ChestProgressView* chests = Shown<ChestProgressView>();
        const bool ready = StepUntil(
            [chests]
            {
                if (RewardView* popup = Shown<RewardView>(); popup && popup->AreBtnsShown())
                {
                    Engine::Button* claim = popup->_btnClaimAD->GetGameObject()->ActiveInHierarchy()
                                                ? popup->_btnTxtClaim.Get()
                                                : popup->_btnClaim.Get();
                    if (claim->GetGameObject()->ActiveInHierarchy())
                        Press(claim);
                }
                return Shown<RewardView>() == nullptr && chests->QueuedActions().empty() &&
                       chests->RunningAction().empty() && chests->_cgBtns->Alpha() == 1.0f;
            },
            1200);
        if (!ready)
            return false;
        StepSeconds(0.5f);
        Press(next ? chests->_btnNext.Get() : chests->_btnHome.Get());
        // Next leaves once the curtain has closed over it, which the caller watches.
        return next || StepUntil([] { return Shown<ChestProgressView>() == nullptr; }, 120);
    }

    // Claims the stars on the level-end screen; true once the screen has gone.
    static bool ClaimLevelEnd()
    {
        LevelEndView* end = Shown<LevelEndView>();
        if (end == nullptr)
            return false;
        StepSeconds(1.5f);
        // Past the levels where an ad may double the stars, the plain claim is the text under
        // the ad button.
        const bool plain = end->_btnClaim->GetGameObject()->ActiveInHierarchy();
        Press(plain ? end->_btnClaim.Get() : end->_btnTxtClaim.Get());
        return StepUntil([] { return Shown<LevelEndView>() == nullptr; }, 300);
    }
};

TEST_F(GameLoopTest, ANewPlayerGoesFromTheSplashIntoLevelOneThenByNextIntoLevelTwoAndHome)
{
    EXPECT_NE(Engine::SceneManager::GetSceneByBuildIndex(0), nullptr) << "the splash comes first";
    const LevelEntry entry = EnterLevel(1);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(LevelController::Instance().Level, 1);
    EXPECT_EQ(Engine::SceneManager::GetSceneByBuildIndex(0), nullptr) << "the splash is gone";
    EXPECT_FALSE(entry.curtainSeen) << "no curtain before the first level";
    // Without the slide the bar is only ever off screen or in place, never on its way.
    EXPECT_LE(entry.topBarPositions.size(), 2u);

    PlayLevelOneTutorial();
    ASSERT_TRUE(StepUntil([] { return Shown<LevelEndView>() != nullptr; }, 600));
    EXPECT_GT(LevelStatistics::StarCount, 0);
    ASSERT_TRUE(ClaimLevelEnd());
    EXPECT_EQ(Player().Level(), 2);

    // The chest screen's Next goes behind the curtain into level 2, which slides in.
    ASSERT_TRUE(LeaveChestScreen(true));
    const LevelEntry second = EnterLevel(2);
    EXPECT_TRUE(second.curtainSeen);
    EXPECT_GT(second.topBarPositions.size(), 2u);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(LevelController::Instance().Level, 2);
    ASSERT_TRUE(PlayOutByTaps());
    ASSERT_TRUE(ClaimLevelEnd());
    EXPECT_EQ(Player().Level(), 3);

    ASSERT_TRUE(LeaveChestScreen(false));
    ASSERT_TRUE(StepUntil([] { return Shown<MainView>() != nullptr; }, 300));
    EXPECT_EQ(View(), nullptr) << "home, with no level behind it";
}

TEST_F(GameLoopTest, APlayerAtLevelFiveGoesFromTheSplashHomeThenPlaysALevelAndComesBackHome)
{
    // The first run ends on level 1; the player record then says level 5 for the next start.
    ASSERT_TRUE(StepUntil([] { return View() != nullptr && LevelView::IsLevelRuning; }, 1200));
    Player().SetLevel(5);
    App::GameBoot::Shutdown();
    ASSERT_TRUE(App::GameBoot::Start(MakeOptions()));
    Engine::Debug::SetEnabled(true);

    ASSERT_TRUE(StepUntil([] { return Shown<MainView>() != nullptr; }, 1200));
    EXPECT_EQ(View(), nullptr) << "no level before Play";
    EXPECT_EQ(Engine::SceneManager::GetSceneByBuildIndex(0), nullptr);
    MainFragment* main = Shown<MainView>()->_mainFragment.Get();
    ASSERT_NE(main, nullptr);
    Step(30);
    Press(main->_btnLevel.Get());
    const LevelEntry entry = EnterLevel(5);
    EXPECT_TRUE(entry.curtainSeen) << "Play goes behind the curtain";
    EXPECT_GT(entry.topBarPositions.size(), 2u) << "the level slides in";
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(LevelController::Instance().Level, 5);
    EXPECT_EQ(Shown<MainView>(), nullptr);

    ASSERT_TRUE(PlayOutByTaps());
    ASSERT_TRUE(ClaimLevelEnd());
    EXPECT_EQ(Player().Level(), 6);
    ASSERT_TRUE(LeaveChestScreen(false));
    ASSERT_TRUE(StepUntil([] { return Shown<MainView>() != nullptr; }, 300));
    EXPECT_EQ(View(), nullptr) << "the level screen has gone";
    EXPECT_NE(Shown<MainView>()->_mainFragment->_txtLevel->GetText().find("6"), std::string::npos);
}
} // namespace
