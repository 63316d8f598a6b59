/*
 * Checks how the SDK model is kept: as one JSON record under a single preference key, updated in
 * memory by the setters and flushed to the file only at intervals. Each test has its own database
 * file and a clock that stands still until it is moved. Comparing the open store with a second one
 * opened on the same file shows what has been flushed and what has not. The model loads in its
 * constructor, so making another on the same store acts as a restart.
 */
#include "VornSDK/VornSDKModel.h"

#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
using Vorn::VornSDKModel;

class VornSDKModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        // The flush interval is measured on this clock, so it must not move by itself. The `LL`
        // suffix makes the product 64 bits wide; in milliseconds it does not fit in 32.
        Vorn::WallClock::SetFixed(1704447000LL * 1000);
        store = std::make_unique<Engine::PreferenceStore>(dir / "prefs.db");
    }
    void TearDown() override { Vorn::WallClock::SetFixed(std::nullopt); }

    // What a new process would find on disk.
    std::string OnDisk() const
    {
        // A second store on the same file does not see what the first one holds only in memory.
        Engine::PreferenceStore reopened(dir / "prefs.db");
        return reopened.GetString(VornSDKModel::kPreferenceKey);
    }
    std::string InMemory() const { return store->GetString(VornSDKModel::kPreferenceKey); }

    // Declared before `store` so that it is destroyed after it, and the database is released
    // before its directory.
    EngineTest::TempDir dir;
    std::unique_ptr<Engine::PreferenceStore> store;
};

// Both texts are compared whole, so the order of the members is part of the stored form. A second
// model on the same store then has to read the values back.
TEST_F(VornSDKModelTest, StoredFormHasItsMembersInOrder)
{
    VornSDKModel model(*store);
    EXPECT_EQ(model.ToJson(),
              R"({"uid":"","b_level":0,"b_play":0,"no_ads":false,"debug_mode":false,"purchased":[]})");
    model.SetUserId("u");
    model.SetBLevel(12);
    model.AddReceipt("r", "p", "id", false);
    EXPECT_EQ(InMemory(), R"({"uid":"u","b_level":12,"b_play":0,"no_ads":false,"debug_mode":false,)"
                          R"("purchased":[{"productName":"p","productId":"id","receipt":"r",)"
                          R"("appleProductIsRestored":false}]})");

    VornSDKModel loaded(*store);
    EXPECT_EQ(loaded.UserId(), "u");
    EXPECT_EQ(loaded.BLevel(), 12);
    ASSERT_EQ(loaded.Purchased().size(), 1u);
    EXPECT_EQ(loaded.Purchased()[0].productId, "id");
}

// Follows one timeline. The first save is flushed at 0 ms, the change at 1000 ms stays in memory,
// and a forced save at 2000 ms flushes it and starts the interval again.
TEST_F(VornSDKModelTest, UnforcedSavesFlushAtMostEveryThreeSeconds)
{
    VornSDKModel model(*store);
    model.SetBPlay(1);
    // The first save after start-up flushes.
    EXPECT_NE(OnDisk().find(R"("b_play":1)"), std::string::npos);

    Vorn::WallClock::Advance(1000);
    model.SetBPlay(2);
    EXPECT_NE(InMemory().find(R"("b_play":2)"), std::string::npos);
    EXPECT_NE(OnDisk().find(R"("b_play":1)"), std::string::npos);

    Vorn::WallClock::Advance(1000);
    model.Save(true);
    EXPECT_NE(OnDisk().find(R"("b_play":2)"), std::string::npos);

    // This is 2999 ms after the forced save, 1 ms short of the interval, so the flag reaches only
    // the memory.
    Vorn::WallClock::Advance(2999);
    model.SetIsNoAds(true);
    EXPECT_EQ(OnDisk().find(R"("no_ads":true)"), std::string::npos);
    // At exactly 3000 ms the next save flushes. It writes the whole record, so the flag held back
    // before goes out with it.
    Vorn::WallClock::Advance(1);
    model.SetIsDebugMode(true);
    EXPECT_NE(OnDisk().find(R"("no_ads":true,"debug_mode":true)"), std::string::npos);
}

// Setting 10 after 12 is refused with one logged problem. Setting 12 again is accepted silently,
// so only a strictly lower value is reported.
TEST_F(VornSDKModelTest, BestLevelIsNeverLowered)
{
    EngineTest::LogCapture log;
    VornSDKModel model(*store);
    model.SetBLevel(12);
    model.SetBLevel(10);
    EXPECT_EQ(model.BLevel(), 12);
    model.SetBLevel(12);
    EXPECT_EQ(model.BLevel(), 12);
    auto problems = log.Problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "[SDK] :: Set b_level [10] should not be less than original value [12]");
    EXPECT_NE(InMemory().find(R"("b_level":12)"), std::string::npos);
}

// The receipt text is the key, and it is also what `HasPurchasedProduct` looks up. Of the three
// additions the repeated "r1" is ignored, which leaves two.
TEST_F(VornSDKModelTest, ReceiptsAreKeptOnce)
{
    VornSDKModel model(*store);
    EXPECT_FALSE(model.IsIapUser());
    EXPECT_FALSE(model.HasPurchasedProduct("r1"));
    model.AddReceipt("r1", "coins", "g.coins", false);
    EXPECT_TRUE(model.IsIapUser());
    model.AddReceipt("r1", "coins", "g.coins", false);
    model.AddReceipt("r2", "noads", "g.noads", true);
    ASSERT_EQ(model.Purchased().size(), 2u);
    EXPECT_TRUE(model.HasPurchasedProduct("r2"));
    EXPECT_TRUE(model.Purchased()[1].appleProductIsRestored);
}

// Clearing removes only the stored record. The fields keep their values, so the next save writes
// level 5 back.
TEST_F(VornSDKModelTest, ClearDataDeletesTheKeyButNotTheFields)
{
    VornSDKModel model(*store);
    model.SetBLevel(5);
    model.ClearData();
    EXPECT_FALSE(store->HasKey(VornSDKModel::kPreferenceKey));
    EXPECT_EQ(model.BLevel(), 5);
    model.Save(false);
    EXPECT_NE(InMemory().find(R"("b_level":5)"), std::string::npos);
}

TEST_F(VornSDKModelTest, UnreadableStoredRecordGivesANewOne)
{
    EngineTest::LogCapture log;
    // Covers broken syntax, a field of the wrong type and a record that is no object. In the
    // second the `uid` could be read, yet it is dropped too: a record is taken whole or not at
    // all.
    for (const char* stored : {"{broken", R"({"uid":"u","b_level":"twelve"})", R"([1,2])"})
    {
        store->SetString(VornSDKModel::kPreferenceKey, stored);
        VornSDKModel model(*store);
        EXPECT_EQ(model.UserId(), "") << stored;
        EXPECT_EQ(model.BLevel(), 0) << stored;
    }
    EXPECT_EQ(log.Problems().size(), 3u);

    // A field that is absent takes its default and an unknown one is ignored, so neither makes the
    // record unreadable.
    store->SetString(VornSDKModel::kPreferenceKey, R"({"uid":"u","b_level":3,"extra":1})");
    VornSDKModel partial(*store);
    EXPECT_EQ(partial.UserId(), "u");
    EXPECT_EQ(partial.BLevel(), 3);
    EXPECT_FALSE(partial.IsNoAds());
}
} // namespace
