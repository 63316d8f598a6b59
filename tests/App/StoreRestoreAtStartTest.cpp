// What the next start of the booted game makes of the local test store's own file, which lives
// outside the data folder: the restore on a fresh data folder gives back the ad-free pass and
// nothing else, and a purchase the game was killed in the middle of is delivered again and
// credited exactly once.
#include "Engine/Storage/PreferenceStore.h"
#include "GameData/Player/PlayerDataV2.h"
#include "Platform/Billing/TestStoreFiles.h"
#include "Support/ForkAndKill.h"
#include "Support/PumpFrames.h"
#include "Views/Level/LevelFixture.h"
#include "Vorn.Runtime/IAP/IAPModel.h"
#include "Vorn.Runtime/IAP/IAPServiceBase.h"
#include "VornSDK/VornSDK.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace
{
using namespace LevelTest;

class StoreRestoreAtStartTest : public LevelFixture
{
protected:
    Engine::LaunchOptions MakeOptions() override
    {
        Engine::LaunchOptions options = LevelFixture::MakeOptions();
        options.dataDir = (dir / dataFolder).string();
        options.storeFile = storeFile().string();
        return options;
    }
    std::filesystem::path storeFile() const { return dir / "store" / "purchases.json"; }

    // Bought through the store (headless, it answers "success"), up to the grant.
    static void Buy(const std::string& name, const std::function<bool()>& granted)
    {
        ASSERT_TRUE(TestSupport::PumpFrames([] { return Vorn::VornSDK::IsIAPReady(); }));
        Vorn::VornSDK::Purchase(name, "Store", nullptr);
        ASSERT_TRUE(TestSupport::PumpFrames(granted)) << name;
    }
    // The game started again on the options' folders, up to its first level.
    void Restart()
    {
        App::GameBoot::Shutdown();
        ASSERT_TRUE(App::GameBoot::Start(MakeOptions()));
        Engine::Debug::SetEnabled(true);
        ASSERT_TRUE(StepUntil([] { return View() != nullptr && LevelView::IsLevelRuning; }));
    }

    std::string dataFolder = "data";
};

TEST_F(StoreRestoreAtStartTest, AFreshDataFolderGetsTheAdFreePassBackAndNoCoins)
{
    const int startCoins = Player().Coin();
    Buy("iap_noads_699", [] { return Player().NoAD(); });
    Buy("iap_coin_099", [] { return Player().IapCoin() == 100; });
    ASSERT_EQ(Vorn::IAPModel::Load().PurchaseCount(), 2);

    dataFolder = "fresh";
    Restart();
    ASSERT_EQ(Player().Coin(), startCoins) << "a new player";
    EXPECT_TRUE(TestSupport::PumpFrames([] { return Player().NoAD(); })) << "the restore at start";
    EXPECT_TRUE(Vorn::VornSDK::HasVerifiedReceipt("iap_noads_699"));
    EXPECT_EQ(Player().Coin(), startCoins);
    EXPECT_EQ(Player().IapCoin(), 0);
    EXPECT_DOUBLE_EQ(Player().PayMoney(), 0.0);
    EXPECT_EQ(Vorn::IAPModel::Load().PurchaseCount(), 0) << "a restore is not a purchase";
}

// A coin pack bought in a game run in a child process that is killed at a step of the grant;
// the next start of the game on the same folders then credits it exactly once.
struct KillCase
{
    const char* step;
    // Whether the grant had reached the disk: the delivery at the next start grants nothing.
    bool granted;
};
void PrintTo(const KillCase& c, std::ostream* out)
{
    *out << "killed at " << c.step;
}

class PurchaseKilledBeforeConfirmTest : public StoreRestoreAtStartTest,
                                        public ::testing::WithParamInterface<KillCase>
{
protected:
    void SetUp() override
    {
        BuyInAChildKilledAt(GetParam().step);
        StoreRestoreAtStartTest::SetUp();
    }

    void BuyInAChildKilledAt(const std::string& step)
    {
        const bool killed = TestSupport::RunInChild(
            [&]
            {
                // The child has none of the process-wide worker threads an earlier game run in
                // this process started, so it goes no further than the store: a start and a
                // purchase.
                Engine::Debug::SetEchoToStderr(false);
                Engine::Time::SetManualRealtime(true);
                if (!App::GameBoot::Start(MakeOptions()))
                    std::_Exit(1);
                StepUntil([] { return Vorn::VornSDK::IsIAPReady(); });
                Vorn::IAPServiceCore::SetGrantStepProbe(
                    [step](const char* at)
                    {
                        if (step == at)
                            TestSupport::KillSelf();
                    });
                Buy("iap_coin_099", [] { return false; });
                std::_Exit(1);
            },
            true);
        ASSERT_TRUE(killed) << "killed at " << step;
        ASSERT_FALSE(Platform::TestStoreState::Read(storeFile()).unconfirmed.empty())
            << "the store was not told";
        Engine::PreferenceStore left(dir / dataFolder / "preferences.db");
        const auto record = nlohmann::json::parse(left.GetString(VornFramework::PlayerDataV2::SAVE_KEY, "{}"),
                                                  nullptr, false);
        ASSERT_EQ(record.value("iapCoin", 0), GetParam().granted ? 100 : 0) << "what the kill left on disk";
    }
};

TEST_P(PurchaseKilledBeforeConfirmTest, TheNextStartDeliversItAgainAndCreditsItOnce)
{
    ASSERT_TRUE(TestSupport::PumpFrames(
        [&] { return Platform::TestStoreState::Read(storeFile()).unconfirmed.empty(); }))
        << "the store is told at last";
    EXPECT_EQ(Player().IapCoin(), 100);
    EXPECT_DOUBLE_EQ(Player().PayMoney(), 0.99);
    EXPECT_EQ(Vorn::IAPModel::Load().PurchaseCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(GrantSteps, PurchaseKilledBeforeConfirmTest,
                         ::testing::Values(KillCase{"verified", false}, KillCase{"granted", false},
                                           KillCase{"committed", true}),
                         [](const auto& info) { return std::string(info.param.step); });
} // namespace
