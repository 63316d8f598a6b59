// The cheat menu's categories on the booted game in developer mode, driven through the rows a
// developer presses: the level and the rush switch bring the rush button home, a day's offset
// moves the clock and the countdown, and a fetched arrangement replaces the one in use and its
// cache only when it is a sound one.
#include "App/LocalServerGame.h"
#include "Cheat/CheatController.h"
#include "Cheat/CheatTask.h"
#include "Cheat/CheatWindowUIBase.h"
#include "Cheat/MainCategory_Config.h"
#include "Cheat/MainCategory_Time.h"
#include "Cheat/Reporter/LogReporter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Features/LevelRush/LevelRushModule.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/StorageConfig/MainLevelConfig.h"
#include "Views/Common/TipView.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelView.h"
#include "Views/Main/MainFragment.h"
#include "Views/Main/MainView.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/WallClock.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace
{
using VornFramework::UIModule::GameViewMgr;

// Shared steps for both tests. BootIntoTheFirstLevel() comes before the other helpers, which need
// the running game's controllers and views. Open() gives the window in which Row() and Press()
// then look up rows and buttons by their text.
class CheatMenuGameTest : public AppTest::LocalServerGame
{
protected:
    // These settings are static and outlive the fixture, so each is put back here; otherwise a
    // shifted clock or a changed log level would carry over into the next test in the process.
    void TearDown() override
    {
        LevelRushModule::CheatEnable = false;
        VornFramework::MainCategory_Time::SetCheatTimeOffset(0);
        Vorn::WallClock::SetFixed(std::nullopt);
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Error);
        LocalServerGame::TearDown();
    }

    // Returns void because ASSERT_TRUE needs it; a failure ends this function only, not the
    // calling test.
    void BootIntoTheFirstLevel()
    {
        Boot();
        ASSERT_TRUE(RunUntil(
            []
            {
                // Polled during the start, when the manager or the level view may not exist yet,
                // so both are tested before the running flag.
                GameViewMgr* views = GameViewMgr::Instance();
                return views && views->GetView<LevelView>() && LevelView::IsLevelRuning;
            }));
    }

    // The Main window opened on a category, as the open button and a category button open it.
    static VornFramework::MainWindowUI& Open(const std::string& category)
    {
        CheatController& cheat = CheatController::Instance();
        cheat.ShowMainWindow();
        auto view = std::dynamic_pointer_cast<VornFramework::MainWindowUI>(
            cheat.GetOpenWindow(CheatController::MainWindowName));
        EXPECT_NE(view, nullptr);
        view->ClickCategory(category);
        // The local shared_ptr ends here and the caller holds a plain reference, so it must not be
        // used once the window is closed. The tests call Open() again after each close.
        return *view;
    }
    static CheatTask& Row(VornFramework::MainWindowUI& view, const std::string& title)
    {
        CheatTask* task = view.FindTask(title);
        EXPECT_NE(task, nullptr) << title;
        return *task;
    }
    static void Press(VornFramework::MainWindowUI& view, const std::string& row, const std::string& button)
    {
        VornFramework::CheatButton* found = Row(view, row).FindButton(button);
        ASSERT_NE(found, nullptr) << row << " " << button;
        // Calls the button directly; no tap is injected, so its place on the screen plays no part.
        found->Click();
    }

    // The pause dialog's way home: the level is left and the home screen shown.
    static MainFragment* LeaveForHome()
    {
        TileGamePlay::LevelController::Instance().LevelQuit();
        GameViewMgr::Instance()->CloseView<LevelView>();
        GameViewMgr::Instance()->ShowView<MainView>();
        for (int i = 0; i < 3; ++i)
            Engine::Application::Tick(1.0f / 60);
        // Null also when the home view exists but is not active, so a caller's null check covers
        // both.
        MainView* home = GameViewMgr::Instance()->GetView<MainView>();
        return home && home->IsActived() ? home->_mainFragment.Get() : nullptr;
    }

    // Empty when there is no tip view, no text object or no text. The fetch test clears the text
    // and then waits for it to become non-empty.
    static std::string Tip()
    {
        TipView* tip = GameViewMgr::Instance()->GetView<TipView>();
        return tip && tip->_txtContent ? tip->_txtContent->GetText() : "";
    }
};

TEST_F(CheatMenuGameTest, LevelElevenAndTheRushSwitchBringTheRushHomeAndADayMovesItsCountdown)
{
    // Set before the boot and held fixed, so the exact seconds compared below cannot drift while
    // the test runs. The factor turns seconds into milliseconds, and int64_t is needed because the
    // product does not fit in 32 bits.
    Vorn::WallClock::SetFixed(int64_t{1767225600} * 1000);
    BootIntoTheFirstLevel();
    EXPECT_TRUE(LogReporter::InstanceExists()) << "developer mode starts the log viewer";

    VornFramework::MainWindowUI& info = Open("Info");
    Row(info, "关卡").Find<VornFramework::CheatInput>()->Type("11");
    Press(info, "关卡", "Apply&Close");
    EXPECT_EQ(VornFramework::GameGlobalData::PlayerData()->Level(), 11);
    // The button has closed the window as well, so info is not used from here on.
    EXPECT_EQ(CheatController::Instance().GetOpenWindow(CheatController::MainWindowName), nullptr);
    // Level 11 alone does not open the rush, which shows that the toggle below is what brings the
    // button.
    EXPECT_FALSE(LevelRushModule::Instance().IsLevelRushOpen()) << "the remote switch is off";

    VornFramework::MainWindowUI& modules = Open("Modules");
    Row(modules, "LevelRush").Find<VornFramework::CheatToggle>()->Set(true);
    CheatController::Instance().CloseWindow(CheatController::MainWindowName);
    MainFragment* home = LeaveForHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->_btnLevelRush);
    EXPECT_TRUE(home->_btnLevelRush->GetGameObject()->ActiveInHierarchy()) << "the rush button is on home";
    const int64_t remain = LevelRushEvent::Current().GetRemainTime();
    // The full 172800 s, with nothing elapsed, because the clock stands still.
    EXPECT_EQ(remain, 48 * 3600) << "a new rush window";
    EXPECT_EQ(home->_txtLevelRushTime->GetText(), VornFramework::TimeUtil::GetShorthandTime(remain));

    // Taken before the offset is pressed, as the base for the exact comparison.
    const int64_t now = VornFramework::TimeUtil::GetCurrentTimeStamp();
    VornFramework::MainWindowUI& time = Open("Time");
    Press(time, "偏移+d", "+1d");
    CheatController::Instance().CloseWindow(CheatController::MainWindowName);
    EXPECT_EQ(VornFramework::TimeUtil::GetCurrentTimeStamp(), now + 86400);
    // The rush follows the same shifted clock: 172800 - 86400 leaves 86400 s.
    EXPECT_EQ(LevelRushEvent::Current().GetRemainTime(), remain - 86400);
    // The countdown text follows at its next minute's refresh.
    for (int second = 0; second < 61; ++second)
        Engine::Application::Tick(1.0f);
    // The 61 one-second ticks carry the screen past its minute refresh, but the wall clock is
    // still fixed, so the text expected is for exactly 86400 s, not 61 s less.
    EXPECT_EQ(home->_txtLevelRushTime->GetText(), VornFramework::TimeUtil::GetShorthandTime(remain - 86400));
    EXPECT_TRUE(home->_btnLevelRush->GetGameObject()->ActiveInHierarchy());
}

// Each case types an address, applies it, fetches and waits for the tip. The good file must come
// first: it brings the level count to ten and gives the cache text that the failing cases are
// compared with.
TEST_F(CheatMenuGameTest, AFetchedArrangementReplacesTheOneInUseAndItsCacheOnlyWhenItIsSound)
{
    nlohmann::json arrange =
        nlohmann::json::parse(std::ifstream(std::string(VORN_SOURCE_ASSETS) + "/config/LevelArrange.json"));
    // Keeps the first ten levels, so a replaced arrangement shows in the count. That needs more
    // than ten to start with, which is asserted after the boot.
    arrange["Datas"].erase(arrange["Datas"].begin() + 10, arrange["Datas"].end());
    std::ofstream(Content() / "level" / "cheat_ten.json") << arrange.dump();
    // Fetched without an error but not JSON, so it fails in the parser.
    std::ofstream(Content() / "level" / "cheat_page.json") << "<html><body>maintenance</body></html>";
    // Valid JSON without levels: it passes the parser and has to be refused for its content.
    std::ofstream(Content() / "level" / "cheat_empty.json") << "{}";
    std::ofstream(Content() / "level" / "cheat_slow.json") << arrange.dump();
    Devserver::Fault slow;
    slow.path = "/level/cheat_slow.json";
    // Ten minutes, far beyond the wait in the loop below, so the fetch gives up before any answer.
    slow.delayMs = 600000;
    server->AddFault(slow);
    BootIntoTheFirstLevel();
    // Goes through Instance() at each call, so a replaced config is seen.
    auto levels = [] { return VornFramework::MainLevelConfig::Instance()->config()->Datas.size(); };
    const std::filesystem::path cache = Data() / "config" / "main_level_arrange.json";
    // A file that cannot be opened gives an empty text.
    auto cacheText = [&]
    {
        std::ifstream in(cache);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    ASSERT_GT(levels(), 10u);
    // The failures' reasons are warnings.
    Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);

    struct Case
    {
        std::string url;
        const char* tip;
        // What the failure's log line gives as its reason.
        const char* reason;
        // Chooses the stepped wait in place of RunUntil().
        bool slow = false;
    };
    const std::string root = server->RootUrl();
    // Each failing case has one cause. cheat_none.json was never written, the ftp address names
    // the good file so only its scheme is wrong, and cheat_slow.json holds the same ten sound
    // levels so only the delay can fail it.
    const Case cases[] = {
        {root + "level/cheat_ten.json", VornFramework::MainCategory_Config::SuccessTip, nullptr},
        {root + "level/cheat_none.json", VornFramework::MainCategory_Config::FailureTip, "HTTP 404"},
        {root + "level/cheat_page.json", VornFramework::MainCategory_Config::FailureTip,
         "[json.exception.parse_error"},
        {root + "level/cheat_empty.json", VornFramework::MainCategory_Config::FailureTip,
         "the file holds no level"},
        {"ftp://127.0.0.1/level/cheat_ten.json", VornFramework::MainCategory_Config::FailureTip,
         "only http and https addresses are allowed"},
        {root + "level/cheat_slow.json", VornFramework::MainCategory_Config::FailureTip, "no answer in time",
         true},
    };
    std::string cached;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        // Without this the previous case's tip would end the wait at once, and two failures in a
        // row show the same text.
        if (TipView* tip = GameViewMgr::Instance()->GetView<TipView>())
            tip->_txtContent->SetText("");
        VornFramework::MainWindowUI& config = Open("配置");
        Row(config, "CustomLevelConfig").Find<VornFramework::CheatInput>()->Type(c.url);
        Press(config, "CustomLevelConfig", "Apply");
        Press(config, "CustomLevelConfig", "Fetch Config");
        if (c.slow)
        {
            // The answer never comes: the wait runs out on the stepped clock.
            for (int second = 0; second < 95 && Tip().empty(); ++second)
                Engine::Application::Tick(1.0f);
        }
        else
        {
            EXPECT_TRUE(RunUntil([] { return !Tip().empty(); }));
        }
        // Also catches a wait that ran out, since the tip is then still empty.
        EXPECT_EQ(Tip(), c.tip);
        if (c.reason)
        {
            // The reasons differ from case to case, so a count of one means this case logged its
            // failure exactly once.
            EXPECT_EQ(log.CountContaining(std::string("level arrangement fetch failed: ") + c.reason), 1u);
        }
        // Ten after the success and still ten after each failure: a refused file leaves the
        // arrangement in use alone.
        EXPECT_EQ(levels(), 10u);
        // Entered in the first case, whose cache text becomes the reference.
        if (cached.empty())
        {
            cached = cacheText();
            EXPECT_EQ(nlohmann::json::parse(cached, nullptr, false)["Datas"].size(), 10u)
                << "the cache is replaced";
        }
        // In the first case this compares the file with what was just read; in the later ones it
        // shows that a failure left the cache unchanged.
        EXPECT_EQ(cacheText(), cached);
        CheatController::Instance().CloseWindow(CheatController::MainWindowName);
    }
}
} // namespace
