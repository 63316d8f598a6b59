// The cheat menu in the booted game, as a developer meets it: developer mode on in a fresh data
// folder shows the floating open button; a tap opens the Main window on Info; every level start
// opens the Level window, whose auto-match plays the level out; "Clean Data" leaves a new player
// for the next run.
#include "App/LocalServerGame.h"
#include "Cheat/CheatController.h"
#include "Cheat/View/CheatWindowView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Input.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelEndView.h"
#include "Views/Level/LevelView.h"
#include "Views/Main/MainFragment.h"
#include "Views/Main/MainView.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using VornFramework::MainWindowView;

// Helpers that find the menu's parts anew on each call instead of keeping pointers. Windows close
// and the game is restarted within a test, so a kept pointer could outlive its object. The lookups
// give null, 0 or an empty string for what isn't there, so a test can assert on the result.
class CheatMenuTest : public AppTest::LocalServerGame
{
protected:
    static CheatController& Cheat() { return CheatController::Instance(); }

    static Engine::GameObject* OpenButton()
    {
        Engine::GameObject* root = Cheat().CheatRoot();
        return root != nullptr ? root->Find("CheatOpenButton") : nullptr;
    }
    static MainWindowView* Main()
    {
        Engine::GameObject* panel = Cheat().GetOpenPanel(CheatController::MainWindowName);
        return panel != nullptr ? panel->GetComponent<MainWindowView>() : nullptr;
    }
    // 0 stands for no player data, so a comparison with a real level fails instead of reading
    // through null.
    static int PlayerLevel()
    {
        const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
        return player != nullptr ? player->Level() : 0;
    }
    // Both halves must hold: the controller is on this level and the level view's running flag is
    // set. Static, so it can be called from a lambda that captures nothing.
    static bool LevelRunning(int level)
    {
        return TileGamePlay::LevelController::Instance().Level == level && LevelView::IsLevelRuning;
    }
    // Null when there is no view manager, when it has no such view, and also when the view exists
    // but isn't active, so a hidden view doesn't count as shown.
    template <class T> static T* Shown()
    {
        auto* mgr = VornFramework::UIModule::GameViewMgr::Instance();
        T* view = mgr ? mgr->GetView<T>() : nullptr;
        return view && view->IsActived() ? view : nullptr;
    }
    // Injects the tap at the object's screen point, then ticks two frames of 1/60 s so the game
    // can handle it before the caller checks the outcome.
    static void Tap(const Engine::GameObject* object)
    {
        Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(object));
        for (int i = 0; i < 2; ++i)
            Engine::Application::Tick(1.0f / 60);
    }
    // A null object, a missing child and a child without a Text all give an empty string, so a
    // wrong path shows up as a text mismatch. Row relies on this to pass over rows that have no
    // title.
    static std::string TextOf(const Engine::GameObject* object, const char* path)
    {
        const Engine::GameObject* child = object != nullptr ? object->Find(path) : nullptr;
        const auto* text = child != nullptr ? child->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    }
    // The drawn row with this title, or null.
    static Engine::GameObject* Row(const std::string& title)
    {
        if (Main() == nullptr)
            return nullptr;
        // The first match wins. The title must not be empty, because a row without a title reads
        // as empty and would match.
        for (Engine::GameObject* row : Main()->Rows())
            if (TextOf(row, "_title") == title)
                return row;
        return nullptr;
    }
    // Controls are counted from 0 among the children of the row's "CheatObjects": in "关卡", 0 is
    // the input field and 1 the button that applies it. Only a missing row gives null, so the
    // index must exist.
    static Engine::GameObject* ControlOf(const std::string& title, int index)
    {
        Engine::GameObject* row = Row(title);
        return row != nullptr ? row->Find("CheatObjects")->GetChild(index) : nullptr;
    }
    void Screenshot(const std::string& name)
    {
        std::filesystem::create_directories("screenshots");
        const std::string path = "screenshots/" + name;
        // The request is only queued here; frames have to run until it is no longer pending before
        // its success can be read.
        Engine::Renderer::RequestScreenshot(path);
        RunUntil([] { return !Engine::Renderer::HasPendingScreenshot(); });
        EXPECT_TRUE(Engine::Renderer::LastScreenshotSucceeded()) << path;
    }
    // Types the level into Info's "关卡" row and applies it, which closes the window.
    static void SetPlayerLevel(const std::string& level)
    {
        Tap(OpenButton());
        // A fatal assertion needs a function that returns void, and it ends this helper only, not
        // the test that called it.
        ASSERT_NE(Main(), nullptr);
        ControlOf("关卡", 0)->GetComponent<Engine::InputField>()->SetText(level);
        // This tap closes the window, so controls looked up before it must not be used afterwards.
        Tap(ControlOf("关卡", 1));
        // The text must be a decimal number, since stoi throws on anything else: "5" typed into
        // the field has to come back as player level 5.
        EXPECT_EQ(PlayerLevel(), std::stoi(level));
        EXPECT_EQ(Main(), nullptr) << "its Apply&Close closed the window";
    }
    // A new player's first run: launched and playing level 1.
    bool BootToLevelOne()
    {
        Boot();
        // False when the wait ends without both conditions met, so callers must assert on the
        // result. It holds only for a player on level 1; after SetPlayerLevel("5") the next run
        // stops at the home screen instead.
        return RunUntil([this] { return steps == 10 && LevelRunning(1); });
    }
};

TEST_F(CheatMenuTest, ATapOnTheOpenButtonOpensMainOnInfoWithTheSixCategories)
{
    pictures = true;
    ASSERT_TRUE(BootToLevelOne());
    Engine::GameObject* button = OpenButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->ActiveInHierarchy());
    EXPECT_EQ(Cheat().CheatRoot()->GetScene(), Engine::SceneManager::DontDestroyOnLoadScene())
        << "kept across scenes";
    EXPECT_NE(Cheat().GetOpenPanel(CheatController::LevelWindowName), nullptr)
        << "the level start opened the Level window";
    Screenshot("cheat_open_button.png");

    Tap(button);
    MainWindowView* main = Main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->WindowUI()->CurrentCategory(), "Info");
    std::vector<std::string> bar;
    // The captions are gathered in the order of CategoryButtons, so the comparison below fails on
    // a missing, extra or reordered category as well as on a wrong caption.
    for (const auto& [name, color] : main->WindowUI()->CategoryButtons())
    {
        ASSERT_NE(main->CategoryButton(name), nullptr) << name;
        bar.push_back(TextOf(main->CategoryButton(name)->GetGameObject(), "_text"));
    }
    EXPECT_EQ(bar, (std::vector<std::string>{"Info", "Modules", "配置", "Time", "AD", "Rate"}));
    EXPECT_EQ(TextOf(ControlOf("Clean Data", 0), "_title"), "清除本地数据缓存+退出");
    Screenshot("cheat_main_info.png");

    Tap(main->ButtonClose->GetGameObject());
    ASSERT_EQ(Main(), nullptr);
}

// Level 1's script lets only the tile it points at be played, so auto-match is shown on a free
// level: the player's level 5, played from the home screen of the next run.
TEST_F(CheatMenuTest, EveryLevelStartShowsTheOneLevelWindowWhoseAutoMatchPlaysTheLevelOut)
{
    pictures = true;
    ASSERT_TRUE(BootToLevelOne());
    SetPlayerLevel("5");
    // Shutdown followed by Boot stands for quitting and launching again. The data folder belongs
    // to the fixture and stays between the two, which is how level 5 reaches the second run.
    App::GameBoot::Shutdown();
    Boot();
    ASSERT_TRUE(RunUntil([this] { return steps == 10 && Shown<MainView>() != nullptr; })) << "home";
    // Without this check, a Level window already open on the home screen would satisfy the later
    // one, which is meant to show that starting the level opened it.
    EXPECT_EQ(Cheat().GetOpenPanel(CheatController::LevelWindowName), nullptr) << "no level yet";

    Tap(Shown<MainView>()->_mainFragment->_btnLevel->GetGameObject());
    ASSERT_TRUE(RunUntil([] { return LevelRunning(5); }));
    Engine::GameObject* level = Cheat().GetOpenPanel(CheatController::LevelWindowName);
    ASSERT_NE(level, nullptr) << "the level start opened the Level window";
    Screenshot("cheat_level_window.png");
    Tap(level->Find("BtnAutoMatch"));
    // No further taps are sent after the button, so the end view can only appear if the level is
    // played out by itself.
    EXPECT_TRUE(RunUntil([] { return Shown<LevelEndView>() != nullptr; })) << "auto-match played level 5 out";
}

TEST_F(CheatMenuTest, CleanDataAndARestartGiveANewPlayer)
{
    ASSERT_TRUE(BootToLevelOne());
    // Moves the player off level 1 first. Otherwise the level 1 found after the restart would
    // prove nothing, as an untouched player would be there too.
    SetPlayerLevel("5");

    // Applying the level closed the Main window, so it has to be opened again.
    Tap(OpenButton());
    ASSERT_NE(Main(), nullptr);
    Tap(ControlOf("Clean Data", 0));
    EXPECT_TRUE(Engine::Application::IsQuitting());
    // The tap only marks the application as quitting; the test itself must shut the game down
    // before it can boot the next run.
    App::GameBoot::Shutdown();

    ASSERT_TRUE(BootToLevelOne()) << "the next run starts a new player on level 1";
    EXPECT_EQ(PlayerLevel(), 1);
}
} // namespace
