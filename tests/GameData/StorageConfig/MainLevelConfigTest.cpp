/*
 * Drives the level store through its whole update path against a local server: loading from cache
 * or package, a reported fetch success, the check of the remote address and of the cloud stamp,
 * the download, and the preferences left behind. Most tests put a file and a stamp on the server,
 * report a fetch, then look at request counts, level counts and stored keys. Cache file,
 * preferences and server content are shared state, so what the store should find while loading has
 * to be written before Build. The PlayLevel tests swap the interface hooks for recorders and
 * compare the order of steps as a list of strings.
 */
#include "GameData/StorageConfig/MainLevelConfig.h"

#include "GameData/ContentFixture.h"
#include "GameData/ILConsts.h"
#include "GameData/ILLanguage.h"
#include "GameData/ILUtil.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "GameData/StorageConfig/StorageConfigImpl.h"
#include "VornFramework/Coroutine/CoroutineUtil.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace
{
using namespace VornFramework;
using ContentTest::ContentFixture;

// 2025-01-01 00:00:00 UTC, the stamp "20250101T000000".
constexpr int64_t Stamp2025 = 1735689600;
const std::string LevelPath = "/level/main_level_arrange.json";

// A file of `count` dealable 2x2 levels.
std::string Arrange(int count)
{
    // IDs run from 100, so level n of the file carries ID 99 + n. Arrange(2) holds 100 and 101,
    // which the PlayLevel tests count on.
    std::string datas;
    // The first placeholder is the comma between records, left empty for i = 0, since a leading
    // comma would make the JSON invalid. Doubled braces come out as single ones.
    for (int i = 0; i < count; ++i)
        datas += fmt::format(
            R"({}{{"ID":{},"InitConnectRate":0.5,"ShuffleConnectRate":0.7,"Theme":1,"TileCategory":1,)"
            R"("RocketTileNum":0,"MoveType":0,"TileTypeNum":2,"TileTypeRate":"1:1","Width":2,)"
            R"("Height":2,"LayoutBitArray":"1111"}})",
            i ? "," : "", 100 + i);
    // The text has to end in exactly "]}": the refused-file cases cut those two characters off to
    // append a further record to the array.
    return R"({"Datas":[)" + datas + "]}";
}

// A store without a remote key and without a cloud document, as the theme catalogue's is.
class FixedStore final : public StorageConfig<TileGamePlay::LevelArrange>
{
public:
    std::string _name() const override { return "fixed_store"; }
    std::string _path() const override { return "config/fixed_store.json"; }
    std::string _resKey() const override { return "LevelArrange"; }
    std::string _remoteUrlKey() const override { return {}; }
    std::string _defaultUrlValue() const override { return {}; }
    std::string _firstoreDocument() const override { return {}; }
};

class MainLevelConfigTest : public ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        ILUtil::ChangeLanguage(ILLanguage::English, false);
    }

    // The store has loaded its file by the time this returns, as the tests count levels straight
    // after it. Registering it is what makes MainLevelConfig::Instance give the same object.
    std::shared_ptr<MainLevelConfig> Build()
    {
        auto store = StorageConfigBase::Create<MainLevelConfig>();
        GameConfig::Instance().RegisterConfig(store);
        return store;
    }

    // Sets the document the stamp check reads. The text is a UTC time without separators, so
    // "20250101T000000" comes back from the store as 1735689600.
    void StampOnServer(const std::string& text)
    {
        server->SetDocument("game_config", "main_level_config", {{"update_at", text}});
    }

    // A store without a config counts as 0 levels, so the helper can be used before anything has
    // loaded.
    size_t Levels(MainLevelConfig& store) { return store.config() ? store.config()->Datas.size() : 0; }

    static std::string CacheText()
    {
        // A missing file gives an empty string, because the iterators of a stream that failed to
        // open are at their end at once.
        std::ifstream in(Engine::PersistentData::Path() / "config" / "main_level_arrange.json");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // A fetch success is reported, and the store's checks (and a download) run to their end: the
    // stamp read is answered and handled, then the download it may have queued is over.
    void FetchSucceeded()
    {
        FirebaseUtil::InvokeFetchRemoteSuccess();
        // Both conditions are needed. The answer may be in while its handler still waits in the
        // main thread queue, and going on then would look for the download task before it had been
        // queued.
        ASSERT_TRUE(
            Pump([this] { return documents->Answered() && Engine::MainThreadQueue::PendingCount() == 0; }));
        // ASSERT_TRUE needs a function that returns void. When it fails it leaves this helper, not
        // the calling test.
        ASSERT_TRUE(Pump([] { return !AssetDownloader::ContainTask("main_level_arrange"); }));
    }

    static Engine::PreferenceStore& Prefs() { return Engine::PreferenceStore::Default(); }
};

TEST_F(MainLevelConfigTest, TheCacheFileIsUsedElseThePackagedFile)
{
    auto packaged = Build();
    // More than 100 levels can only be the packaged file here, as the files written by the cache
    // steps hold two levels or none.
    EXPECT_GT(Levels(*packaged), 100u);
    EXPECT_TRUE(LogContains("从包内资源加载配置"));
    EXPECT_EQ(MainLevelConfig::Instance(), packaged);

    WriteContent("unused", "");
    std::filesystem::create_directories(Engine::PersistentData::Path() / "config");
    // The temporary stream is closed at the end of the statement, so the whole file is on disk
    // before the next Build reads it.
    std::ofstream(Engine::PersistentData::Path() / "config" / "main_level_arrange.json") << Arrange(2);
    auto cached = Build();
    EXPECT_EQ(Levels(*cached), 2u);
    EXPECT_TRUE(LogContains("[VornFramework.MainLevelConfig]::从缓存目录加载配置"));

    // A cache that does not hold valid levels is passed over.
    std::ofstream(Engine::PersistentData::Path() / "config" / "main_level_arrange.json") << R"({"Datas":[]})";
    EXPECT_GT(Levels(*Build()), 100u);
    EXPECT_TRUE(LogContains("the cached config is not used: the file holds no level"));
}

TEST_F(MainLevelConfigTest, ANewRemoteAddressGivesOneDownloadAndSetsBothPreferences)
{
    auto store = Build();
    WriteContent("level/v2.json", Arrange(3));
    StampOnServer("20250101T000000");
    // The address differs from the default and none is stored yet, so the address check is the one
    // that finds something new.
    SetRemoteValues({{"main_level_arrange_url", root + "level/v2.json"}});

    FetchSucceeded();
    // Both checks have a reason to download, a new address and a stamp newer than the unset one,
    // yet a single request may go out.
    EXPECT_EQ(Requests("/level/v2.json"), 1u);
    EXPECT_EQ(Levels(*store), 3u);
    EXPECT_EQ(nlohmann::json::parse(CacheText())["Datas"].size(), 3u);
    EXPECT_EQ(Prefs().GetString("main_level_arrange_url"), root + "level/v2.json");
    // A download caused by the address stores the current time, not the cloud stamp. That is what
    // makes the stamp of 2025-01-01 count as old in the second round.
    EXPECT_EQ(Prefs().GetInt("main_level_arrange_timestamp"), ContentTest::NowSeconds);
    EXPECT_TRUE(LogContains("RemoteConfig配置URL改变，则重新从新URL获取配置"));
    EXPECT_TRUE(LogContains("配置热更成功"));
    // Written to the database with the file, not only pending.
    Engine::PreferenceStore reader(Prefs().File());
    EXPECT_EQ(reader.GetInt("main_level_arrange_timestamp"), ContentTest::NowSeconds);

    // The cloud stamp is older than that download: nothing more.
    FetchSucceeded();
    EXPECT_EQ(Requests("/level/v2.json"), 1u);
    // LevelPath belongs to the default address, so zero requests show that the remote address
    // replaces it rather than being tried besides it.
    EXPECT_EQ(Requests(LevelPath), 0u);
    EXPECT_TRUE(LogContains("时间戳检验后没有新地游戏主题配置"));
}

TEST_F(MainLevelConfigTest, ANewerCloudStampGivesOneDownloadThenNone)
{
    auto store = Build();
    WriteContent("level/main_level_arrange.json", Arrange(2));
    StampOnServer("20250101T000000");

    // The stored stamp is at its default, so the first check always downloads; with no remote
    // address the default one is used.
    FetchSucceeded();
    EXPECT_EQ(Requests(LevelPath), 1u);
    EXPECT_EQ(Levels(*store), 2u);
    // Here the cloud's own stamp is stored, unlike after a download caused by a new address, which
    // stores the current time.
    EXPECT_EQ(Prefs().GetInt("main_level_arrange_timestamp"), Stamp2025);
    // The default address is used for the download but is not written to the preferences.
    EXPECT_FALSE(Prefs().HasKey("main_level_arrange_url"));

    FetchSucceeded();
    EXPECT_EQ(Requests(LevelPath), 1u);

    // A later stamp brings it again.
    StampOnServer("20250102T000000");
    FetchSucceeded();
    EXPECT_EQ(Requests(LevelPath), 2u);
    // One day later is 86400 seconds more: 1735689600 becomes 1735776000.
    EXPECT_EQ(Prefs().GetInt("main_level_arrange_timestamp"), Stamp2025 + 86400);
}

TEST_F(MainLevelConfigTest, ANewerStampWithoutRemoteAddressUsesTheStoredOne)
{
    // Set before Build, with no remote value given, so the store has a choice between the stored
    // and the default address. The request counts below show that the stored one wins.
    Prefs().SetString("main_level_arrange_url", root + "level/stored.json");
    auto store = Build();
    WriteContent("level/stored.json", Arrange(4));
    StampOnServer("20250101T000000");
    FetchSucceeded();
    EXPECT_EQ(Requests("/level/stored.json"), 1u);
    EXPECT_EQ(Requests(LevelPath), 0u);
    EXPECT_EQ(Levels(*store), 4u);
}

// Each case starts with a good two-level cache and offers a file that must not be taken. Levels in
// use, cache file and preferences have to come out unchanged, and the log has to name the reason.
TEST_F(MainLevelConfigTest, ARefusedOrFailedFileKeepsTheOldOne)
{
    struct Case
    {
        const char* what;
        std::string body;
        bool truncated;
        const char* logged;
    };
    // Cutting "]}" from Arrange(1) reopens the array, so the appended record is level 2 in the
    // log, which counts from 1. The nested case goes 70000 arrays deep against a limit of 64, and
    // 600 picture kinds exceed the cap of 512. The body of the truncated case is valid; only the
    // server fault set in the loop makes it fail.
    const Case cases[] = {
        {"not JSON", "{\"Datas\":[", false, "the downloaded config is refused"},
        {"wrong content", "<html>maintenance</html>", false, "the downloaded config is refused"},
        {"no levels", R"({"Datas":[]})", false, "the file holds no level"},
        {"no Datas", R"({"Levels":[]})", false, "the file holds no level"},
        {"a bad level",
         Arrange(1).substr(0, Arrange(1).size() - 2) +
             R"(,{"ID":7,"Width":3,"Height":1,"LayoutBitArray":"111"}]})",
         false, "level 2 (ID 7) fails its record check"},
        {"nested past the limit", R"({"Datas":)" + std::string(70000, '[') + std::string(70000, ']') + "}",
         false, "the downloaded config is refused, the one in use stays: nested deeper than 64 levels"},
        {"a level past the picture kinds cap",
         Arrange(1).substr(0, Arrange(1).size() - 2) +
             R"(,{"ID":8,"Width":2,"Height":1,"TileTypeNum":600,"TileTypeRate":"1:2","LayoutBitArray":"11"}]})",
         false, "8 picture kind count 600 is outside 0..512"},
        {"truncated", Arrange(50), true, "下载失败，超出重试次数"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so each first undoes what the last one left: preferences,
        // cache, server faults and the registered store. A fault that stayed on would make a later
        // case fail for the wrong reason.
        Prefs().DeleteAll();
        std::filesystem::create_directories(Engine::PersistentData::Path() / "config");
        std::ofstream(Engine::PersistentData::Path() / "config" / "main_level_arrange.json") << Arrange(2);
        server->ClearFaults();
        WriteContent("level/main_level_arrange.json", c.body);
        if (c.truncated)
        {
            Devserver::Fault cut;
            cut.path = LevelPath;
            cut.truncateBytes = 64;
            // The cut is set for both hosts, so that a retry cannot get the whole file from the
            // other one.
            FaultOnBothHosts(cut);
        }
        StampOnServer("20250101T000000");
        GameConfig::Instance().Clear();
        auto store = Build();
        // Read after Build, so the comparison below covers the download alone and not what loading
        // did.
        const std::string before = CacheText();

        FetchSucceeded();
        EXPECT_EQ(Levels(*store), 2u);
        EXPECT_EQ(CacheText(), before);
        // With no stamp stored, the refused file is not marked as received and a later check can
        // ask again.
        EXPECT_FALSE(Prefs().HasKey("main_level_arrange_timestamp"));
        EXPECT_TRUE(LogContains(c.logged));
    }
}

TEST_F(MainLevelConfigTest, ADamagedCacheIsFetchedAgainUnderTheSameStamp)
{
    // The stored stamp equals the one on the server, which with a good cache would mean no
    // download. The cast is in range, since 1735689600 is below 2147483647.
    Prefs().SetInt("main_level_arrange_timestamp", static_cast<int>(Stamp2025));
    std::filesystem::create_directories(Engine::PersistentData::Path() / "config");
    std::ofstream(Engine::PersistentData::Path() / "config" / "main_level_arrange.json") << R"({"Datas":[{)";
    WriteContent("level/main_level_arrange.json", Arrange(3));
    StampOnServer("20250101T000000");
    auto store = Build();
    EXPECT_TRUE(LogContains("the cached config is not used"));
    // Finding the cache damaged drops the stamp while loading. Without that, the equal stamps
    // would keep the store on the packaged levels.
    EXPECT_FALSE(Prefs().HasKey("main_level_arrange_timestamp"));

    FetchSucceeded();
    EXPECT_EQ(Requests(LevelPath), 1u);
    EXPECT_EQ(Levels(*store), 3u);
    EXPECT_EQ(Prefs().GetInt("main_level_arrange_timestamp"), Stamp2025);
}

TEST_F(MainLevelConfigTest, AStampPast2038IsKeptWholeAndDownloadsOnce)
{
    auto store = Build();
    WriteContent("level/main_level_arrange.json", Arrange(2));
    // 2099-01-01 00:00:00 UTC.
    constexpr int64_t Stamp2099 = 4070908800;
    StampOnServer("20990101T000000");
    FetchSucceeded();
    // The second fetch is the real check. Cut to 32 bits, 4070908800 would become -224058496,
    // older than the cloud stamp each time, and the file would be downloaded again.
    FetchSucceeded();
    EXPECT_EQ(Requests(LevelPath), 1u);
    EXPECT_EQ(store->ConfigFireStoreTimeStamp(), Stamp2099);
    // A second store opened on the same file sees what was written to disk, not just what is held
    // in memory.
    EXPECT_EQ(Engine::PreferenceStore(Prefs().File()).GetLong("main_level_arrange_timestamp"), Stamp2099);

    StampOnServer("20990102T000000");
    FetchSucceeded();
    EXPECT_EQ(Requests(LevelPath), 2u);
    EXPECT_EQ(store->ConfigFireStoreTimeStamp(), Stamp2099 + 86400);
}

TEST_F(MainLevelConfigTest, TheStampCheckWaitsForTheInternetEveryEightSeconds)
{
    auto store = Build();
    WriteContent("level/main_level_arrange.json", Arrange(2));
    StampOnServer("20250101T000000");
    bool online = false;
    Vorn::NetworkUtil::SetReachabilityProbe([&] { return online; });
    const std::string stampPath = "/documents/game_config/main_level_config";

    FirebaseUtil::InvokeFetchRemoteSuccess();
    // The check starts offline and looks again after eight seconds. Being online from 7.5 on must
    // not trigger it early; the further step to 8.5 passes the mark.
    StepSeconds(7.5);
    online = true;
    // The condition never holds, so Pump runs out its limit of 0.05 and gives a request sent too
    // early time to show up.
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(Requests(stampPath), 0u);
    StepSeconds(1);
    ASSERT_TRUE(Pump([&] { return Requests(LevelPath) == 1; }));
    EXPECT_EQ(Requests(stampPath), 1u);
}

TEST_F(MainLevelConfigTest, AFetchReportedOnAnotherThreadIsHandledOnTheMainThread)
{
    auto store = Build();
    WriteContent("level/main_level_arrange.json", Arrange(2));
    StampOnServer("20250101T000000");
    // Joining makes sure the report has returned before the next lines run, so the absent log line
    // means the work was queued and not that the thread had yet to start.
    std::thread([] { FirebaseUtil::InvokeFetchRemoteSuccess(); }).join();
    EXPECT_FALSE(LogContains("FireStore获取时间戳判断配置是否更新"));
    EXPECT_GE(Engine::MainThreadQueue::PendingCount(), 1u);
    ASSERT_TRUE(Pump([&] { return Levels(*store) == 2; }));
}

TEST_F(MainLevelConfigTest, AStoreWithoutKeysOnlyLogsThatItSkipsItsChecks)
{
    // Created but not registered, and it still reacts to the fetch, so listening does not depend
    // on GameConfig.
    auto store = StorageConfigBase::Create<FixedStore>();
    FirebaseUtil::InvokeFetchRemoteSuccess();
    Pump([] { return false; }, 0.05);
    EXPECT_TRUE(LogContains("FixedStore]::没有配置RemoteConfig Key不检测RemoteConfig链接更新"));
    EXPECT_TRUE(LogContains("没有配置FireStore文档节点不检测FireStore更新"));
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(MainLevelConfigTest, TheDirectRequestGivesTheFileWithoutTakingIt)
{
    auto store = Build();
    WriteContent("level/direct.json", Arrange(3));
    WriteContent("level/empty.json", R"({"Datas":[]})");
    std::vector<std::string> answers;
    // Records one line per request, either the level count or the error, so that success and
    // failure can be compared in a single list.
    auto ask = [&](const std::string& url)
    {
        CoroutineUtil::Instance()->Begin(store->CRRequestStorageConfig(
            url,
            [&](TileGamePlay::LevelArrange file) { answers.push_back(std::to_string(file.Datas.size())); },
            [&](std::string error) { answers.push_back("failed: " + error); }));
    };
    ask(root + "level/direct.json");
    ask(root + "level/empty.json");
    ask(root + "level/none.json");
    ask("http://content.example.com/level/direct.json");
    ASSERT_TRUE(Pump([&] { return answers.size() == 4; }));
    // The four requests may finish in any order, so the answers are sorted. "3" comes before
    // "failed", and the capital H of HTTP before the small letters.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"3", "failed: HTTP 404",
                                                 "failed: plain http is allowed only to a loopback host",
                                                 "failed: the file holds no level"}));
    // The file went only to the callback; the store still holds its packaged levels.
    EXPECT_GT(Levels(*store), 100u);
}

TEST_F(MainLevelConfigTest, TheDefaultAddressJoinsTheRemoteDefaults)
{
    auto store = Build();
    const Vorn::RemoteDefaults& defaults = FirebaseUtil::InitSetDefaultParams();
    const auto* entry = defaults.Find("main_level_arrange_url");
    ASSERT_TRUE(entry);
    EXPECT_EQ(std::get<std::string>(*entry), root + "level/main_level_arrange.json");
    EXPECT_EQ(store->LastFetchRemoteValue(), root + "level/main_level_arrange.json");
    // An unset stamp reads as the smallest 32-bit value. It is older than the cloud stamps used
    // here, which is why a first check downloads.
    EXPECT_EQ(store->ConfigFireStoreTimeStamp(), std::numeric_limits<int32_t>::min());
}

class PlayLevelTest : public MainLevelConfigTest
{
protected:
    void SetUp() override
    {
        MainLevelConfigTest::SetUp();
        MainLevelHooks::SetShowTip([this](const std::string& text) { calls.push_back("tip " + text); });
        // The curtain's callback is kept and not called, so a test decides when the curtain has
        // closed and can look at the list before that.
        MainLevelHooks::SetCurtain(
            [this](std::function<void()> closed)
            {
                calls.push_back("curtain");
                curtainClosed = std::move(closed);
            },
            [] { return true; }, [this] { calls.push_back("open curtain"); });
        // Writes type, level number and record ID, or "none" when no record is passed. The loaded
        // callback is kept for the test to call.
        MainLevelHooks::SetInitLevel(
            [this](ELevelType type, int32_t level, std::optional<TileGamePlay::LevelData> data,
                   std::function<void()> loaded)
            {
                calls.push_back(fmt::format("init {} {} {}", static_cast<int>(type), level,
                                            data ? std::to_string(data->ID) : "none"));
                levelLoaded = std::move(loaded);
            });
        std::filesystem::create_directories(Engine::PersistentData::Path() / "config");
        std::ofstream(Engine::PersistentData::Path() / "config" / "main_level_arrange.json") << Arrange(2);
    }

    std::vector<std::string> calls;
    std::function<void()> curtainClosed;
    std::function<void()> levelLoaded;
};

TEST_F(PlayLevelTest, ALevelOutsideTheFileShowsTheTipAndNoCurtain)
{
    auto store = Build();
    // Level numbers start at 1, so with two levels 0, 3 and -1 are all outside, and level 2 is the
    // second record, ID 101.
    EXPECT_FALSE(store->LoadLevelData(0));
    EXPECT_FALSE(store->LoadLevelData(3));
    EXPECT_FALSE(store->LoadLevelData(-1));
    ASSERT_TRUE(store->LoadLevelData(2));
    EXPECT_EQ(store->LoadLevelData(2)->ID, 101);

    store->PlayLevel(0, [&] { calls.push_back("transition"); });
    const std::string tip = ILUtil::Translate(ILConsts::Tip_NO_LEVEL);
    // A text equal to the key would mean that the term was not found in the tables.
    EXPECT_NE(tip, "tip_no_level");
    EXPECT_EQ(calls, (std::vector<std::string>{"tip " + tip}));
    EXPECT_FALSE(curtainClosed);
}

TEST_F(PlayLevelTest, ALevelStartsBehindTheCurtainAndOpensItWhenLoaded)
{
    auto store = Build();
    store->PlayLevel(1, [&] { calls.push_back("transition"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"curtain"}));
    ASSERT_TRUE(curtainClosed);
    curtainClosed();
    // The transition runs only after the curtain has closed and before the level is set up. "init
    // 0 1 100" reads as type 0, level 1, record ID 100. The curtain stays shut until levelLoaded
    // is called.
    EXPECT_EQ(calls, (std::vector<std::string>{"curtain", "transition", "init 0 1 100"}));
    ASSERT_TRUE(levelLoaded);
    levelLoaded();
    EXPECT_EQ(calls.back(), "open curtain");

    // The splash's start: at once, the record unchecked.
    calls.clear();
    // Level 5 is not in the two-level file. PlayLevel would show the tip, whereas this goes
    // straight to the init hook without a record.
    store->PlayLevelNoTransition(5, [] {});
    EXPECT_EQ(calls, (std::vector<std::string>{"init 0 5 none"}));
}
} // namespace
