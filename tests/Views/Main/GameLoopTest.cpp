// The game's loop as a player goes round it, headless, every step by an injected tap: from the
// splash into the levels, through their end and back home.
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Text.h"
#include "Views/Common/CurtainView.h"
#include "Views/Level/LevelEndView.h"
#include "Views/Level/LevelFixture.h"
#include "Views/Main/MainFragment.h"
#include "Views/Main/MainView.h"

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
    // The chest screen, by the name it is shown under (it belongs to a later library).
    static bool ChestScreenShown()
    {
        if (GameViewMgr::Instance() == nullptr)
            return false;
        for (VornFramework::UIModule::ViewBase* view : GameViewMgr::Instance()->ShowViewStack())
            if (view && view->IsActived() && view->ViewName() == "chest_progress")
                return true;
        return false;
    }

    // Steps until the level runs, watching on every frame whether the curtain was up and where
    // the top bar stood.
    struct LevelEntry
    {
        bool curtainSeen = false;
        std::set<std::pair<float, float>> topBarPositions;
    };
    static LevelEntry EnterLevel(int maxFrames = 1200)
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
                return View() != nullptr && LevelView::IsLevelRuning;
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

TEST_F(GameLoopTest, ANewPlayerGoesFromTheSplashStraightIntoLevelOneAndPlaysItToItsEnd)
{
    EXPECT_NE(Engine::SceneManager::GetSceneByBuildIndex(0), nullptr) << "the splash comes first";
    const LevelEntry entry = EnterLevel();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(LevelController::Instance().Level, 1);
    EXPECT_EQ(Engine::SceneManager::GetSceneByBuildIndex(0), nullptr) << "the splash is gone";
    EXPECT_FALSE(entry.curtainSeen) << "no curtain before the first level";
    // Without the slide the bar is only ever off screen or in place, never on its way.
    EXPECT_LE(entry.topBarPositions.size(), 2u);

    PlayLevelOneTutorial();
    ASSERT_TRUE(StepUntil([] { return Shown<LevelEndView>() != nullptr; }, 600));
    const int32_t stars = LevelStatistics::StarCount;
    ASSERT_TRUE(ClaimLevelEnd());
    EXPECT_EQ(Player().Level(), 2);
    ASSERT_TRUE(StepUntil([] { return ChestScreenShown() || Shown<MainView>() != nullptr; }, 300));
    EXPECT_GT(stars, 0);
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
    const LevelEntry entry = EnterLevel();
    EXPECT_TRUE(entry.curtainSeen) << "Play goes behind the curtain";
    EXPECT_GT(entry.topBarPositions.size(), 2u) << "the level slides in";
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(LevelController::Instance().Level, 5);
    EXPECT_EQ(Shown<MainView>(), nullptr);

    ASSERT_TRUE(PlayOutByTaps());
    ASSERT_TRUE(ClaimLevelEnd());
    EXPECT_EQ(Player().Level(), 6);
    ASSERT_TRUE(StepUntil([] { return ChestScreenShown() || Shown<MainView>() != nullptr; }, 300));
    if (!ChestScreenShown())
    {
        EXPECT_EQ(View(), nullptr) << "the level screen has gone";
        EXPECT_NE(Shown<MainView>()->_mainFragment->_txtLevel->GetText().find("6"), std::string::npos);
    }
}
} // namespace
