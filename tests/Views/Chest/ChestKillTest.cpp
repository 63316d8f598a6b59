// A process killed while a chest's reward popup is up: the record on disk has the chest opened
// once, and the next start opens nothing again.
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameData/Player/PlayerDataV2.h"
#include "GameData/Player/PlayerDataVersionHandler.h"
#include "GameData/Reward/StarRewardConfig.h"
#include "Support/TempDir.h"
#include "Views/Chest/ChestProgressView.h"
#include "Views/Chest/ChestProgressViewData.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelView.h"
#include "Views/Main/MainView.h"
#include "Views/Reward/RewardView.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using VornFramework::UIModule::GameViewMgr;

constexpr float Frame = 1.0f / 60.0f;

// Ticks at most maxFrames times and asks `done` once more at the end, so a condition met by the
// last tick still counts. The condition is called again after it has held, so it must be
// repeatable.
template <class P> bool StepUntil(P done, int maxFrames = 600)
{
    for (int i = 0; i < maxFrames && !done(); ++i)
        Engine::Application::Tick(Frame);
    return done();
}

template <class V> V* Shown()
{
    V* view = GameViewMgr::Instance() ? GameViewMgr::Instance()->GetView<V>() : nullptr;
    return view && view->IsActived() ? view : nullptr;
}

// Sets the process-wide switches before the game starts: quiet log, hand-driven clock, fixed level
// seed. A start may lead into a level or to the home screen, so either one ends the wait. False
// means the start failed or neither screen came within 600 frames.
bool Boot(const std::filesystem::path& dataDir)
{
    Engine::Debug::SetEchoToStderr(false);
    Engine::Time::SetManualRealtime(true);
    TileGamePlay::LevelController::SetLevelSeed(7);
    Engine::LaunchOptions options;
    options.headless = true;
    options.dataDir = dataDir.string();
    if (!App::GameBoot::Start(options))
        return false;
    return StepUntil([] { return Shown<LevelView>() || Shown<MainView>(); });
}

// Puts back the switches that Boot changed, after the game is down, so that later tests in this
// process don't inherit them.
void Shutdown()
{
    App::GameBoot::Shutdown();
    TileGamePlay::LevelController::SetLevelSeed(std::nullopt);
    Engine::Time::SetManualRealtime(false);
    Engine::Debug::SetEchoToStderr(true);
}

// The child: a new player who has just won level 7 with 17 stars on top of 25, against a star
// chest of 30; it reports once the popup is up and then plays on until it is killed.
[[noreturn]] void RunUntilKilled(const std::filesystem::path& dataDir, int report)
{
    // 'x' stands for any failure on the way to the popup and is still sent. The child ticks
    // forever afterwards, so without a byte the parent would wait in its read.
    char status = 'x';
    if (Boot(dataDir))
    {
        auto stars = std::make_shared<VornFramework::StarRewardConfig>();
        stars->StarsConfig = {30, 40};
        stars->RewardsConfig = {VornFramework::StarRewardItem{"90001,20|90005,1", {}}};
        VornFramework::GameConfig::Instance().RegisterConfig(stars);
        VornFramework::PlayerData& player = *VornFramework::GameGlobalData::PlayerData();
        // The state a win leaves: level 7 won makes the player's level 8, and 25 + 17 stars make
        // 42. The view data below has to tell the same story.
        player.SetLevel(8);
        player.SetStar(42);
        // The starting record is settled before the chest screen opens. There is no such wait
        // after the popup, so the opened chest has to reach the disk through the opening itself.
        VornFramework::PlayerDataVersionHandler::WaitForSaves();
        GameViewMgr::Instance()->ShowViewByName("ChestProgressView",
                                                std::make_shared<ChestProgressViewData>(7, 25, 17));
        // Mid-popup: the box has flown in, the buttons are not up yet.
        if (StepUntil([] { return Shown<RewardView>() != nullptr; }) &&
            StepUntil([] { return Shown<RewardView>()->_rectBox->LocalScale().x > 0.9f; }, 120) &&
            !Shown<RewardView>()->AreBtnsShown())
            status = 'p';
    }
    // _exit ends the child without running the exit handlers it inherited from the test process.
    if (write(report, &status, 1) != 1)
        _exit(2);
    for (;;)
        Engine::Application::Tick(Frame);
}

// Reads the database file directly, so it needs no running game and can look at the record before
// the second start. A missing key parses as JSON null instead of failing on an empty text.
nlohmann::json SavedRecord(const std::filesystem::path& dataDir)
{
    Engine::PreferenceStore reader((dataDir / "preferences.db").string());
    return nlohmann::json::parse(reader.GetString(VornFramework::PlayerDataV2::SAVE_KEY, "null"));
}

TEST(ChestKillTest, AKillMidPopupKeepsTheChestOpenedOnceAndTheNextStartOpensNothing)
{
    EngineTest::TempDir dir;
    const std::filesystem::path data = dir.Path() / "data";
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    // The fork comes before any Boot in this test, so the child starts the game for itself and the
    // parent's later Boot is a real next start on the same folder.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        close(report[0]);
        // Never returns, so the child can't run on into the parent's checks.
        RunUntilKilled(data, report[1]);
    }
    // With the parent's copy of the write end closed, a child that dies early ends the read with 0
    // bytes instead of leaving it waiting.
    close(report[1]);
    char status = 0;
    const bool reported = read(report[0], &status, 1) == 1;
    // The child is killed and reaped before the first assertion on its report, since a failing
    // ASSERT leaves the test at once and would leave the child ticking.
    kill(child, SIGKILL);
    int exitStatus = 0;
    waitpid(child, &exitStatus, 0);
    close(report[0]);
    ASSERT_TRUE(reported);
    ASSERT_EQ(status, 'p') << "the child never reached the popup";
    ASSERT_TRUE(WIFSIGNALED(exitStatus));

    // A new player starts with 100 coins and 2 hints; the chest gave 20 and 1.
    const nlohmann::json saved = SavedRecord(data);
    // 42 stars less the 30 the chest takes leave 12.
    EXPECT_EQ(saved["star"], 12);
    EXPECT_EQ(saved["starRewardTimes"], 1);
    EXPECT_EQ(saved["coin"], 120);
    EXPECT_EQ(saved["propHint"], 3);

    ASSERT_TRUE(Boot(data));
    VornFramework::PlayerData& player = *VornFramework::GameGlobalData::PlayerData();
    // The condition never holds, so this simply runs 120 frames, two seconds of game time in which
    // a chest screen or popup could still appear.
    StepUntil([] { return false; }, 120);
    EXPECT_EQ(Shown<ChestProgressView>(), nullptr);
    EXPECT_EQ(Shown<RewardView>(), nullptr);
    EXPECT_EQ(player.Star(), 12);
    EXPECT_EQ(player.StarRewardTimes(), 1);
    EXPECT_EQ(player.Coin(), 120);
    EXPECT_EQ(player.Level(), 8);
    Shutdown();
}
} // namespace
