/*
 * Drives the cheat menu's Main window through its rows and checks what each control does to the
 * game behind it: clock offset, player level and stock, language, events, rating, clipboard and
 * purchases. The fixture switches the cheat flag on and starts the controller; a test then opens a
 * category, finds a row by its title and types, presses or toggles. Results are read back from the
 * singletons, from the preference store or from the row's own labels. Much of that state is shared
 * by the whole process, so tests set their starting values first and put back the switches they
 * changed.
 */
#include "Cheat/CheatController.h"
#include "Cheat/CheatTask.h"
#include "Cheat/CheatWindowData.h"
#include "Cheat/CheatWindowUIBase.h"
#include "Cheat/MainCategory_GameInfo.h"
#include "Cheat/MainCategory_Time.h"
#include "Engine/Clipboard.h"
#include "Engine/Core/Application.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Features/DiaHunt/DiaHuntModule.h"
#include "Features/LevelRush/LevelRushModule.h"
#include "Features/Rate/RateCheat.h"
#include "Features/Rate/RateManager.h"
#include "GameData/IAP/IAPConfig.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameData/Player/PlayerDataVersionHandler.h"
#include "GameServices/VornSDKService.h"
#include "Support/TempDir.h"
#include "Vorn.Runtime/Utils/Random.h"
#include "Vorn.Runtime/Utils/WallClock.h"
#include "VornDebugger/DeveloperBuild.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Utils/TimeUtil.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKModel.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

using namespace VornFramework;

namespace
{
// The game's Main window opened on one category, as a developer would reach it.
class CheatCategoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        VornSDKService::SetCheatFlag(true);
        // The game starts the event modules before the menu.
        LevelRushModule::Instance().InitModule();
        // Needs the cheat flag set above, since outside developer mode it does nothing. It runs
        // again for every test, which is harmless: a second call adds no rows.
        CheatController::Instance().Initialize();
    }
    void TearDown() override
    {
        // ShowMainWindow keeps a window that is already open, so one left behind would be handed
        // to the next test. Closing is fine when a row's Apply has already closed it.
        CheatController::Instance().CloseWindow(CheatController::MainWindowName);
        VornSDKService::SetCheatFlag(false);
    }

    // Main reopens on the category it was last left on, hence the explicit click. The local
    // shared_ptr ends with this call, so the returned reference is good only while the window
    // stays open; after a button that closes it, call Open again.
    MainWindowUI& Open(const std::string& category)
    {
        CheatController& cheat = CheatController::Instance();
        cheat.ShowMainWindow();
        auto view =
            std::dynamic_pointer_cast<MainWindowUI>(cheat.GetOpenWindow(CheatController::MainWindowName));
        view->ClickCategory(category);
        return *view;
    }
    static CheatTask& Row(MainWindowUI& view, const std::string& title)
    {
        CheatTask* task = view.FindTask(title);
        EXPECT_NE(task, nullptr) << title;
        return *task;
    }
    // ASSERT_NE leaves only this helper when the button is missing: the test is marked failed, but
    // its body runs on.
    static void Press(MainWindowUI& view, const std::string& row, const std::string& button)
    {
        CheatButton* found = Row(view, row).FindButton(button);
        ASSERT_NE(found, nullptr) << row << " " << button;
        found->Click();
    }
    // Takes the row's first input and its first button without looking at the label, so it suits
    // only rows whose first button is the one that applies the text. On the Info rows used here
    // that click also closes the window; the hunt's rows keep it open.
    static void Apply(MainWindowUI& view, const std::string& row, const std::string& text)
    {
        Row(view, row).Find<CheatInput>()->Type(text);
        Row(view, row).Find<CheatButton>()->Click();
    }
};

TEST_F(CheatCategoryTest, TimeStepsMoveTheStoredOffsetAndTheClockLabels)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    Vorn::WallClock::SetFixed(int64_t{1767225600} * 1000); // Thursday 1 January 2026, 00:00 UTC
    // Set to zero before the window is built, so that an offset stored by an earlier run can't
    // shift the first case.
    MainCategory_Time::SetCheatTimeOffset(0);
    MainWindowUI& view = Open("Time");

    // The cases form one sequence: each starts from the offset that the one before it left, so
    // their order matters.
    struct Case
    {
        // Row title and button label of each press, in the order they are made.
        std::vector<std::pair<const char*, const char*>> presses;
        int64_t offset;
        // Day name, hour and minute of the shifted clock, without leading zeros: midnight reads "0
        // 0".
        const char* week;
        const char* date;
    };
    // One day less twelve hours is 86400 - 43200 = 43200, noon on Thursday. After the reset, three
    // presses of +3d give 777600, midnight on Saturday 10 January; ten minutes less is 777000,
    // which falls back to Friday at 23:50.
    const Case cases[] = {
        {{{"偏移+d", "+1d"}, {"偏移-h", "-12h"}}, 43200, "Thursday 12 0", "01/01/2026 12:00:00"},
        {{{"游戏时间", "Reset"}}, 0, "Thursday 0 0", "01/01/2026 00:00:00"},
        {{{"偏移+d", "+3d"}, {"偏移+d", "+3d"}, {"偏移+d", "+3d"}},
         9 * 86400,
         "Saturday 0 0",
         "01/10/2026 00:00:00"},
        {{{"偏移-m", "-10m"}}, 9 * 86400 - 600, "Friday 23 50", "01/09/2026 23:50:00"},
    };
    for (const Case& c : cases)
    {
        for (const auto& [row, button] : c.presses)
            Press(view, row, button);
        // The offset lives in three places: the category, the atomic that TimeUtil holds and the
        // stored preference. After each case all three must agree, and the labels must already
        // show the new value.
        EXPECT_EQ(MainCategory_Time::CheatTimeOffset(), c.offset);
        EXPECT_EQ(TimeUtil::CHEAT_TIME_OFFSET.load(), c.offset);
        EXPECT_EQ(Engine::PreferenceStore::Default().GetInt(MainCategory_Time::OffsetKey), c.offset);
        EXPECT_EQ(Row(view, "时间偏移").Find<CheatLabel>(0)->Text(), std::to_string(c.offset));
        EXPECT_EQ(Row(view, "时间偏移").Find<CheatLabel>(1)->Text(), c.week);
        EXPECT_EQ(Row(view, "游戏时间").Find<CheatLabel>()->Text(), c.date);
    }

    // The 32-bit preference bounds the offset; the next run starts from what was stored.
    MainCategory_Time::SetCheatTimeOffset(int64_t{1} << 40);
    // 1 << 40 is far above 2147483647 and is held at that limit. Plain truncation to 32 bits would
    // have given 0.
    EXPECT_EQ(TimeUtil::CHEAT_TIME_OFFSET.load(), INT32_MAX);
    MainCategory_Time::SetCheatTimeOffset(86400);
    // Forgetting the category's value and zeroing the atomic leaves 86400 only in the preference,
    // as in a newly started process; ApplyStoredOffset has to bring it back from there.
    MainCategory_Time::ForgetOffset();
    TimeUtil::CHEAT_TIME_OFFSET = 0;
    MainCategory_Time::ApplyStoredOffset();
    EXPECT_EQ(TimeUtil::CHEAT_TIME_OFFSET.load(), 86400);

    // The offset, the fixed clock and the time zone belong to the whole process and would shift
    // the dates seen by later tests.
    MainCategory_Time::SetCheatTimeOffset(0);
    Vorn::WallClock::SetFixed(std::nullopt);
    ::unsetenv("TZ");
    ::tzset();
}

TEST(CheatLevelClampTest, TheLevelStaysBetweenOneAndTheArrangementsCount)
{
    struct Case
    {
        int64_t typed;
        int32_t count;
        int32_t level;
    };
    // Typed values below 1 give 1 and those above the count give the count: 101 of 100 becomes
    // 100. With no arrangements the lower bound wins, so 7 of 0 is still level 1, never 0.
    for (const Case& c : {Case{0, 100, 1}, Case{-5, 100, 1}, Case{1, 100, 1}, Case{57, 100, 57},
                          Case{101, 100, 100}, Case{7, 0, 1}, Case{INT32_MAX, 3, 3}})
        EXPECT_EQ(MainCategory_GameInfo::ClampLevel(c.typed, c.count), c.level)
            << c.typed << " of " << c.count;
}

TEST_F(CheatCategoryTest, InfoSetsThePlayersLevelAndIgnoresTextThatIsNoNumber)
{
    // Waits for saves still under way, so that none of them lands on top of the record written
    // next. InitGameData then loads that record, which is why the level field shows 5.
    PlayerDataVersionHandler::WaitForSaves();
    Engine::PreferenceStore::Default().SetString("quorvelantix_player_data_v2", R"({"level":5,"bLevel":4})");
    GameGlobalData::Instance().InitGameData(nullptr);
    MainWindowUI& view = Open("Info");
    EXPECT_EQ(Row(view, "关卡").Find<CheatInput>()->FieldText(), "5");

    // Text that merely starts with a number is refused as a whole: "2x" isn't read as 2, and the
    // level stays 5.
    Apply(view, "关卡", "2x");
    EXPECT_EQ(GameGlobalData::PlayerData()->Level(), 5);
    EXPECT_EQ(CheatController::Instance().GetOpenWindow(CheatController::MainWindowName), nullptr)
        << "Apply&Close closes even on text that is no number";

    // The Apply before this closed the window, so `view` can't be used any more and a new one is
    // opened. The typed -3 is a valid number and is raised to level 1.
    MainWindowUI& again = Open("Info");
    Apply(again, "关卡", "-3");
    EXPECT_EQ(GameGlobalData::PlayerData()->Level(), 1);
    MainWindowUI& third = Open("Info");
    // The step buttons leave the window open, so both presses can use `third`. At level 1 a step
    // down changes nothing; the step up gives 2 and refreshes the input field too.
    Press(third, "关卡", "-1");
    EXPECT_EQ(GameGlobalData::PlayerData()->Level(), 1);
    Press(third, "关卡", "+1");
    EXPECT_EQ(GameGlobalData::PlayerData()->Level(), 2);
    EXPECT_EQ(Row(third, "关卡").Find<CheatInput>()->FieldText(), "2");
    PlayerDataVersionHandler::WaitForSaves();
}

TEST_F(CheatCategoryTest, TheLanguageListStartsOnEnglishAndFrenchCASwitchesTheGame)
{
    // The list doesn't follow the game's language: with German set it still shows entry 0,
    // English. Choosing the entry that is already selected switches nothing, so the game stays in
    // German.
    ILUtil::ChangeLanguage(ILLanguage::German, false);
    MainWindowUI& view = Open("Info");
    CheatDropDown* languages = Row(view, "切换语言").Find<CheatDropDown>();
    ASSERT_EQ(languages->Options().size(), 76u);
    EXPECT_EQ(languages->Options()[0], "English(英语)");
    EXPECT_EQ(languages->CurrentSelection(), 0);
    languages->Choose(0);
    EXPECT_EQ(ILUtil::CurrentLanguage(), ILLanguage::German);

    const auto& options = languages->Options();
    // Looked up by its text, so the test doesn't depend on where this entry stands in the list.
    const auto frenchCA = std::find(options.begin(), options.end(), "FrenchCA(法语(加拿大))");
    ASSERT_NE(frenchCA, options.end());
    languages->Choose(static_cast<int>(frenchCA - options.begin()));
    EXPECT_EQ(ILUtil::CurrentLanguage(), ILLanguage::FrenchCA);
    ILUtil::ChangeLanguage(ILLanguage::English, false);
}

TEST_F(CheatCategoryTest, ModulesForceTheRushOpenAndKeepItsLevelAtZeroOrMore)
{
    LevelRushModule::Instance().InitModule();
    // Starts at the floor, so that the first press shows that a step down from 0 stays at 0. The
    // step up then gives 1, and a typed -4 comes back to 0.
    LevelRushModule::Instance().Data().SetRushLevel(0);
    MainWindowUI& view = Open("Modules");
    Row(view, "LevelRush").Find<CheatToggle>()->Set(true);
    EXPECT_TRUE(LevelRushModule::CheatEnable);
    Press(view, "RushLevel", "-1");
    EXPECT_EQ(LevelRushModule::Instance().RushLevel(), 0);
    Press(view, "RushLevel", "+1");
    EXPECT_EQ(Row(view, "RushLevel").Find<CheatInput>()->FieldText(), "1");
    Apply(view, "RushLevel", "-4");
    EXPECT_EQ(LevelRushModule::Instance().RushLevel(), 0);
    // A static switch that would keep the rush forced open for the tests that follow.
    LevelRushModule::CheatEnable = false;
}

TEST_F(CheatCategoryTest, RateShowsTheTestSettingsAndCountsGapDaysBothWays)
{
    MainWindowUI& view = Open("Rate");
    EXPECT_EQ(Row(view, "days").Find<CheatLabel>()->Text(), "登录天数gap_days:3");
    EXPECT_EQ(Row(view, "level").Find<CheatLabel>()->Text(), "通过关卡finish_games:100");
    EXPECT_EQ(Row(view, "pops").Find<CheatLabel>()->Text(), "评分间隔天数last_pop_gap_days:10");
    EXPECT_TRUE(RateCheat::CheatRateConfig.enable);

    // With the toggle on, RateManager hands out the cheat's configuration instead of its usual
    // one; the 10 gap days match the label checked above.
    Row(view, "配置").Find<CheatToggle>()->Set(true);
    EXPECT_TRUE(RateCheat::IsEnableCheatRateConfig);
    ASSERT_TRUE(RateManager::Instance().GetRateConfig().has_value());
    EXPECT_EQ(RateManager::Instance().GetRateConfig()->last_pop_gap_days, 10);
    RateCheat::IsEnableCheatRateConfig = false;

    // Unlike the level and the item counts, this number has no floor: one step down from 0 gives
    // -1 in the data, on the label and in the preference.
    RateManager::Instance().GetRateData().SetGapDays(0);
    Press(view, "用户GapDays", "-1");
    EXPECT_EQ(RateManager::Instance().GetRateData().GapDays(), -1);
    EXPECT_EQ(Row(view, "用户GapDays").Find<CheatLabel>()->Text(), "-1");
    EXPECT_EQ(Engine::PreferenceStore::Default().GetInt("rate_gapDays"), -1);

    // Only the difference is checked, because the starting value depends on what is stored: two
    // presses must add exactly 2.
    const std::string before = Row(view, "评价间隔时间").Find<CheatLabel>()->Text();
    Press(view, "评价间隔时间", "增加间隔时间");
    Press(view, "评价间隔时间", "增加间隔时间");
    EXPECT_EQ(std::stoi(Row(view, "评价间隔时间").Find<CheatLabel>()->Text()), std::stoi(before) + 2);
}
} // namespace

namespace
{
TEST_F(CheatCategoryTest, CleanDataWipesTheStoreAndTheSdkModelBeforeTheQuit)
{
    // A value held in the SDK model's memory and a key that has nothing to do with the player are
    // both set, so a wipe that reached only one of them would be noticed.
    Vorn::VornSDK::Model().SetBLevel(9);
    Engine::PreferenceStore::Default().SetString("other", "x");
    MainWindowUI& view = Open("Info");
    Press(view, "Clean Data", "清除本地数据缓存+退出");
    EXPECT_FALSE(Engine::PreferenceStore::Default().HasKey("other"));
    EXPECT_EQ(Vorn::VornSDK::Model().BLevel(), 0) << "the quit's force-save writes no old player back";
    EXPECT_TRUE(Engine::Application::IsQuitting());
}
} // namespace

namespace
{
// The hunt over a period file of its own, open at the player's level.
class CheatHuntTest : public CheatCategoryTest
{
protected:
    // Saves the period to its file first, then starts the module on it with its own clock, level
    // and random source. A second call swaps the period while the window and its rows stay open.
    void WritePeriod(std::vector<DiaHuntItemData> entries)
    {
        DiaHuntData data;
        // One day after the fake current time, so the hunt counts as open.
        data.DiaHuntEndTimeStamp = _now + 24 * 3600;
        data.CollectDatas = std::move(entries);
        ASSERT_TRUE(data.SaveLocalData(File()));
        DiaHuntModule::Instance().InitModule({[this] { return _config; }, [] { return 11; },
                                              [this] { return _now; }, [this] { return File(); },
                                              [this]() -> Vorn::Random& { return _random; }});
    }
    std::filesystem::path File() const { return _dir.Path() / DiaHuntData::FileName; }
    // Reads the file again rather than asking the module, so it proves that a press reached the
    // disk. Use it only for a type the period contains: Find gives null for others.
    int32_t Saved(DiaHuntItemType type) const
    {
        return DiaHuntData::LoadLocalData(File()).Find(type)->CollectNum;
    }

    EngineTest::TempDir _dir;
    std::shared_ptr<const DiaHuntConfig> _config = std::make_shared<DiaHuntConfig>();
    int64_t _now = 1'800'000'000;
    // A fixed seed, so each run draws the same numbers.
    Vorn::Random _random{7};
};

TEST_F(CheatHuntTest, HuntRowsComeWithRefreshAndWriteTheCurrentEntryOfTheirType)
{
    WritePeriod({{3, DiaHuntItemType::clover}, {1, DiaHuntItemType::feather}});
    MainWindowUI& view = Open("Modules");
    // The row that holds the Refresh button has a single space as its title.
    Press(view, " ", "Refresh");
    ASSERT_NE(view.FindTask("clover"), nullptr) << "Refresh adds the rows of the open hunt";
    EXPECT_EQ(Row(view, "clover").Find<CheatInput>()->FieldText(), "3");

    // A negative count is stored as 0, while 7 is stored as typed.
    Apply(view, "clover", "-5");
    EXPECT_EQ(Saved(DiaHuntItemType::clover), 0);
    Apply(view, "clover", "7");
    EXPECT_EQ(Saved(DiaHuntItemType::clover), 7);
    EXPECT_NE(CheatController::Instance().GetOpenWindow(CheatController::MainWindowName), nullptr)
        << "the hunt's Apply keeps the window";

    // A new period under the rows built from the old one: their writes go to the new entry.
    WritePeriod({{20, DiaHuntItemType::clover}});
    // The row was built when the count was 7, yet the press gives 21, not 8: it starts from the
    // entry of the current period, which holds 20.
    Press(view, "clover", "+1");
    EXPECT_EQ(Saved(DiaHuntItemType::clover), 21);
    // The new period has no feather entry. The old row's button then does nothing and must not
    // create one.
    Press(view, "feather", "-1");
    EXPECT_EQ(DiaHuntModule::Instance().Data().Find(DiaHuntItemType::feather), nullptr);
}
} // namespace

namespace
{
TEST_F(CheatCategoryTest, CopyButtonsPutTheRowsValueOnTheClipboard)
{
    MainWindowUI& view = Open("Info");
    // Emptied first, so that text left over from earlier can't make the comparison pass.
    Engine::Clipboard::SetText("");
    Press(view, "DeviceID", "复制");
    EXPECT_EQ(Engine::Clipboard::GetText(), Vorn::VornSDK::DeviceId());
    EXPECT_EQ(Row(view, "DeviceID").Find<CheatLabel>()->Text(), Vorn::VornSDK::DeviceId());
    EXPECT_EQ(Row(view, "VornSDK").Find<CheatLabel>()->Text(), Vorn::VornSDK::Version());
}

TEST_F(CheatCategoryTest, IAPForgetsEveryBoughtProduct)
{
    const IAPConfig* products = IAPConfig::Instance();
    ASSERT_NE(products, nullptr);
    // At least two products, so that the first and the last marked below are different ones.
    ASSERT_GE(products->Products.size(), 2u);
    IAPConfig::SetBuyedProduct(&products->Products.front());
    IAPConfig::SetBuyedProduct(&products->Products.back());
    Press(Open("Info"), "IAP", "清除新手礼包购买记录");
    for (const IAPProduct& product : products->Products)
        EXPECT_FALSE(IAPConfig::HasBuyedProduct(&product)) << product.Name;
}

// The player's stock as the grant rows change it: Apply sets the typed count, the buttons step.
TEST_F(CheatCategoryTest, DeveloperBuildGrantsSetOrStepTheCountsAndReleaseBuildsHaveNone)
{
    PlayerDataVersionHandler::WaitForSaves();
    Engine::PreferenceStore::Default().SetString(
        "quorvelantix_player_data_v2", R"({"level":5,"bLevel":4,"coin":100,"star":20,"starRewardTimes":2})");
    GameGlobalData::Instance().InitGameData(nullptr);
    GameGlobalData& game = GameGlobalData::Instance();
    auto stars = [] { return GameGlobalData::PlayerData()->Star(); };
    auto chests = [] { return GameGlobalData::PlayerData()->StarRewardTimes(); };
    // The returned function outlives this call, so it takes its own copy of the id; the reference
    // to the game singleton stays good.
    auto item = [&](int32_t id) { return [&game, id] { return game.GetItemCount(id); }; };

    struct Case
    {
        const char* row;
        const char* typed; // null: press the button
        const char* button;
        // A function rather than a value, because the count must be read after the row has acted.
        std::function<int32_t()> count;
        int32_t expected;
    };
    // The cases run on from each other. Coins go from the record's 100 to 5000, then 4000; -7 is
    // stored as 0, a step gives 1000, and "12k" leaves that alone. 30 stars less 1000 stop at 0.
    // The last two rows try both ends of the 32-bit range: the largest value is kept whole, the
    // smallest becomes 0.
    const Case cases[] = {
        {"金币", "5000", nullptr, item(GameDefine::ItemCoin), 5000},
        {"金币", nullptr, "-1000", item(GameDefine::ItemCoin), 4000},
        {"金币", "-7", nullptr, item(GameDefine::ItemCoin), 0},
        {"金币", nullptr, "+1000", item(GameDefine::ItemCoin), 1000},
        {"金币", "12k", nullptr, item(GameDefine::ItemCoin), 1000},
        {"星星", "30", nullptr, stars, 30},
        {"星星", nullptr, "-1000", stars, 0},
        {"星星", nullptr, "+1000", stars, 1000},
        {"星级宝箱次数", "4", nullptr, chests, 4},
        {"星级宝箱次数", nullptr, "-1", chests, 3},
        {"提示道具", "3", nullptr, item(GameDefine::ItemHint), 3},
        {"提示道具", nullptr, "+10", item(GameDefine::ItemHint), 13},
        {"重排道具", nullptr, "-10", item(GameDefine::ItemShuffle), 0},
        {"换图道具", "2147483647", nullptr, item(GameDefine::ItemRefill), 2147483647},
        {"换图道具", "-2147483648", nullptr, item(GameDefine::ItemRefill), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.row) + " " + (c.typed ? c.typed : c.button));
        // Opened in each round because a typed case closes the window, while a pressed one leaves
        // it open with its input refreshed. Open copes with both.
        MainWindowUI& view = Open("Info");
        if (c.typed)
        {
            Apply(view, c.row, c.typed);
            EXPECT_EQ(CheatController::Instance().GetOpenWindow(CheatController::MainWindowName), nullptr);
        }
        else
        {
            Press(view, c.row, c.button);
            EXPECT_EQ(Row(view, c.row).Find<CheatInput>()->FieldText(), std::to_string(c.expected));
        }
        EXPECT_EQ(c.count(), c.expected);
    }
    PlayerDataVersionHandler::WaitForSaves();

    // Built again as a release build would build it, the category ends at the level row; then as
    // the developer build it is. The category objects live as long as their rows.
    CheatWindowData& window = CheatController::Instance().GetWindow(CheatController::MainWindowName);
    // Walks the rows in their order and keeps the last title; a category without rows gives an
    // empty string.
    auto lastTitle = [&]
    {
        std::string last;
        for (const auto& [title, task] : *window.GetCategoryContent("Info"))
            last = title;
        return last;
    };
    static MainCategory_GameInfo release;
    static MainCategory_GameInfo developer;
    // InitCategory adds to what is there, so the old rows go first. The build switch has to be set
    // before the call too, since it decides which rows are added.
    window.ClearCategoryTask("Info");
    Vorn::DeveloperBuild::SetForTests(false);
    release.InitCategory(CheatController::Instance());
    EXPECT_EQ(lastTitle(), "关卡");
    window.ClearCategoryTask("Info");
    // Drops the override, so the real build decides again. The last check therefore expects this
    // program to be a developer build.
    Vorn::DeveloperBuild::SetForTests(std::nullopt);
    developer.InitCategory(CheatController::Instance());
    EXPECT_EQ(lastTitle(), "换图道具");
}
} // namespace
