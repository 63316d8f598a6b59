/*
 * Runs the ThemeManager through unlocking, queueing, downloading, applying and falling back, with
 * real files on disk and a local server. Most tests write a catalogue and perhaps a saved state,
 * start the themes at a chosen level, pump the downloads, then compare requests, log lines, events
 * and the state read back from disk. The manager is one shared instance, so tests that loop over
 * cases reset it and the files or requests they count before each case. The last test checks the
 * bundles generated by the build instead.
 */
#include "Views/Theme/ThemeManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Video/VideoPlayer.h"
#include "GameData/Config/ItemConfig.h"
#include "GameData/StorageAsset/AssetBundle.h"
#include "Views/Theme/ThemeBackgroundCheck.h"
#include "Views/Theme/ThemeFixture.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Event/GameEvent.h"

#include <gtest/gtest.h>

namespace
{
using namespace ViewsTest;

class ThemeManagerTest : public ThemeFixture
{
protected:
    // Counts over the whole test, as the log is not cleared between steps: a 1 after several
    // events means the theme was queued once in all.
    int CacheLines(int32_t id) const
    {
        return log.CountContaining("Add CacheTheme ID:" + std::to_string(id));
    }
};

// Turns id and kind into request paths: {70004, true} is "/theme_156/Android/70004" and {70004,
// false} is "/theme/Thumbnails/70004.png".
std::vector<std::string> Files(std::initializer_list<std::pair<int32_t, bool>> files)
{
    std::vector<std::string> paths;
    for (auto [id, bundle] : files)
        paths.push_back(bundle ? "/theme_156/Android/" + std::to_string(id)
                               : "/theme/Thumbnails/" + std::to_string(id) + ".png");
    return paths;
}

TEST_F(ThemeManagerTest, TheStartPassUnlocksPassedLevelThemesAndQueuesWhatIsWithinReach)
{
    constexpr bool B = true;
    constexpr bool T = false;
    struct Case
    {
        int32_t level;
        std::vector<int32_t> unlocked;
        // The first file queued starts at once; then the bought themes (the last one first,
        // thumbnail ahead of bundle), then the level themes within reach in catalogue order.
        std::vector<std::string> served;
    };
    // A start reaches 20 levels ahead, the limit included: at 50 that is 70, so 70102 with its
    // level 70 is queued, while at 31 the reach ends at 51 and leaves it out. At level 1 not even
    // 70003, the reward of level 30, is near enough.
    const Case cases[] = {
        {1,
         {},
         Files({{70004, B},
                {70304, T},
                {70304, B},
                {70204, T},
                {70204, B},
                {70104, T},
                {70104, B},
                {70004, T}})},
        {31,
         {70001, 70002, 70003},
         Files({{70003, B},
                {70304, T},
                {70304, B},
                {70204, T},
                {70204, B},
                {70104, T},
                {70104, B},
                {70004, T},
                {70004, B},
                {70003, T},
                {70101, B},
                {70101, T}})},
        {50,
         {70001, 70002, 70003},
         Files({{70003, B},
                {70304, T},
                {70304, B},
                {70204, T},
                {70204, B},
                {70104, T},
                {70104, B},
                {70004, T},
                {70004, B},
                {70003, T},
                {70101, B},
                {70101, T},
                {70102, B},
                {70102, T}})},
    };
    const ThemeConfig sample = ServedSample();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        // Each case needs an empty disk, because files left by the case before would not be
        // fetched again and would be missing from the list.
        std::filesystem::remove_all(Engine::PersistentData::Path() / "theme");
        std::filesystem::remove(ThemeData::FilePath());
        server->ClearRequests();
        Themes().Reset();
        UseCatalogue(sample);
        StartThemes(c.level);
        ASSERT_TRUE(PumpDownloads());
        // A fresh ThemeData loaded from the file shows that the unlocks were saved, not just held
        // by the manager.
        ThemeData saved;
        saved.LoadData();
        EXPECT_EQ(saved.items, c.unlocked);
        EXPECT_EQ(ServedPaths(), c.served);
    }

    // A second start with the files on disk fetches nothing.
    server->ClearRequests();
    // The theme folder and the state are kept this time, unlike in the loop; only the manager
    // forgets.
    Themes().Reset();
    StartThemes(50);
    ASSERT_TRUE(PumpDownloads());
    EXPECT_TRUE(ServedPaths().empty());
}

TEST_F(ThemeManagerTest, ALevelUpQueuesLevelThemesStrictlyWithinReach)
{
    UseCatalogue(ServedSample());
    StartThemes(31);
    ASSERT_TRUE(PumpDownloads());
    EXPECT_EQ(CacheLines(70101), 1);
    EXPECT_EQ(CacheLines(70102), 0);

    Record().SetLevel(50);
    // Raise runs its listeners before it returns, so the log can be checked without a step in
    // between.
    VornFramework::EventMgr::Instance().Raise(EventPlayerLevelAdd());
    EXPECT_EQ(CacheLines(70102), 0) << "70 is not below 50 + 20";
    // From 51 the reach is 71, and 70 is below it. A level-up compares strictly, whereas the start
    // pass at level 50 does take 70102.
    Record().SetLevel(51);
    VornFramework::EventMgr::Instance().Raise(EventPlayerLevelAdd());
    EXPECT_EQ(CacheLines(70102), 1);
    ASSERT_TRUE(PumpDownloads());
    EXPECT_EQ(server->CountRequests("/theme_156/Android/70102"), 1u);
}

TEST_F(ThemeManagerTest, ThemeRewardsAndThumbnails)
{
    UseCatalogue(ThemeConfig::CheatThemeConfig());
    StartThemes(1);
    ASSERT_TRUE(Themes().GetThemeReward(30).has_value());
    EXPECT_EQ(Themes().GetThemeReward(30)->id, 70003);
    EXPECT_EQ(Themes().GetThemeReward(30)->num, 1);
    // A reward belongs to exactly one level; passing level 30 does not make it a reward of 31.
    EXPECT_FALSE(Themes().GetThemeReward(31).has_value());
    // An unknown id and a known theme without a loaded thumbnail both give null, so callers cannot
    // tell them apart by the result.
    EXPECT_EQ(Themes().GetThemeThumbnail(12345), nullptr);
    EXPECT_EQ(Themes().GetThemeThumbnail(70003), nullptr) << "not loaded";
}

TEST_F(ThemeManagerTest, TheAppliedThemeFallsBackToTheDefaultWhenTheSavedOneIsNotThere)
{
    struct Case
    {
        const char* name;
        int32_t saved;
    };
    // The order matters: the check after the loop reads the state file left by the last case,
    // which has to be the one with 0.
    for (const Case c : {Case{"not in the catalogue", 79999}, Case{"zero", 0}})
    {
        SCOPED_TRACE(c.name);
        Themes().Reset();
        UseCatalogue(ThemeConfig::CheatThemeConfig());
        Write(ThemeData::FilePath(),
              R"({"items":[],"downloads":[],"new_tip_map":{},"current_id":)" + std::to_string(c.saved) + "}");
        StartThemes(1);
        ASSERT_NE(Themes().CurrentApplyThemeAsset(), nullptr);
        EXPECT_EQ(Themes().CurrentApplyThemeAsset()->id, 70001);
    }
    ThemeData saved;
    saved.LoadData();
    EXPECT_EQ(saved.current_id, 0) << "0 is read as the default, not rewritten";
    Themes().Reset();
    // Unlike 0, an id that the catalogue does not know is overwritten on disk. The file holds just
    // this field, so the state must load with the others absent.
    Write(ThemeData::FilePath(), R"({"current_id":79999})");
    StartThemes(1);
    saved.LoadData();
    EXPECT_EQ(saved.current_id, 70001) << "an unknown theme is replaced in the state";
}

TEST_F(ThemeManagerTest, AFileOnDiskCountsToOneHundredOnTheHundredAndFirstFrame)
{
    // With the bundle already on disk there is nothing to fetch, and the progress shown is a count
    // run by frames.
    UseCatalogue(SampleOnDisk(70003, BackgroundBundle(70003)));
    StartThemes(31);
    ThemeAsset* theme = Themes().GetThemeAsset(70003);
    ASSERT_NE(theme, nullptr);
    std::vector<std::string> texts;
    int completed = 0;
    theme->downloadProgress.Add([&](const std::string& text) { texts.push_back(text); });
    theme->viewDownloadComplete.Add([&] { ++completed; });
    theme->Download();
    theme->UpdateViewProgress();
    // The repeated call must not start a second count; the exact number of texts and the single
    // completion below would show it.
    theme->UpdateViewProgress();
    // Stops on the very frame that brings the 101st text, so that completion can be seen to follow
    // one frame later. The 200 is only a guard against a count that never ends.
    for (int frame = 0; frame < 200 && texts.size() < 101 && completed == 0; ++frame)
        Step(1, 0.02f);
    ASSERT_EQ(texts.size(), 101u);
    EXPECT_EQ(texts.front(), "1%");
    EXPECT_EQ(texts[99], "99%") << "a hundred single-precision steps stay below 1";
    EXPECT_EQ(texts.back(), "100%");
    EXPECT_EQ(completed, 0);
    Step(1, 0.02f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(theme->isPlayedDownloaded);
    EXPECT_FALSE(theme->isViewDownloading);
    EXPECT_TRUE(Themes().IsThemeDownload(70003));
    // More frames after the end must not complete it again.
    Step(5, 0.02f);
    EXPECT_EQ(completed, 1);
}

// Adds a counter for finished theme loads and a look at the background objects that are really in
// the scene.
class ThemeApplyTest : public ThemeManagerTest
{
protected:
    void SetUp() override
    {
        ThemeManagerTest::SetUp();
        // Registered after the base SetUp, since that resets the manager and a reset drops the
        // listeners.
        Themes().AddThemeLoadComplete([this] { ++loaded; });
    }

    // The background objects under the level background.
    int Backgrounds(const std::string& name) const
    {
        // Without the level background view there is nowhere to look, and the count is 0. Objects
        // are told apart by name, which for a theme's background is its id.
        auto* background = mgr->GetView<LevelBackgroundView>();
        if (background == nullptr)
            return 0;
        int n = 0;
        for (Engine::GameObject* child : background->GetGameObject()->Children())
            n += child->Name() == name ? 1 : 0;
        return n;
    }
    static ThemeAsset* Theme(int32_t id) { return ThemeManager::Instance().GetThemeAsset(id); }

    int loaded = 0;
};

TEST_F(ThemeApplyTest, ApplySwitchApplyLeavesOneBackgroundAndSavesTheChoice)
{
    UseCatalogue(SampleOnDisk(70003, BackgroundBundle(70003)));
    StartThemes(31);
    // No choice is saved yet, so this loads the default 70001.
    Themes().LoadCurrentThemeAsset();
    Step(3, 0.02f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Backgrounds("70001"), 1);

    // Going 70003, 70001, 70003 applies the same theme twice with another in between, which would
    // leave two objects if a switch did not remove the old background.
    Themes().ApplyTheme(Theme(70003));
    Step(3, 0.02f);
    Themes().ApplyTheme(Theme(70001));
    Step(3, 0.02f);
    Themes().ApplyTheme(Theme(70003));
    Step(3, 0.02f);
    EXPECT_EQ(Backgrounds("70003"), 1);
    EXPECT_EQ(Backgrounds("70001"), 0);
    EXPECT_EQ(loaded, 1) << "a listener hears one load only";
    EXPECT_EQ(Themes().CurrentThemeID(), 70003);
    ThemeData saved;
    saved.LoadData();
    EXPECT_EQ(saved.current_id, 70003);
    // A full second of frames gives the loading view time to close.
    Step(10, 0.1f);
    EXPECT_EQ(Shown<LoadingView>(), nullptr);

    // The applied theme again: no loading view, nothing written.
    std::filesystem::remove(ThemeData::FilePath());
    // The state file has just been removed, so a save of any kind would bring it back and be
    // noticed.
    Themes().ApplyTheme(Theme(70003));
    Step(2, 0.02f);
    EXPECT_FALSE(std::filesystem::exists(ThemeData::FilePath()));
}

TEST_F(ThemeApplyTest, ABundleThatDoesNotLoadIsDeletedQueuedAgainAndTheDefaultApplied)
{
    struct Case
    {
        const char* name;
        std::string bundle;
    };
    const std::string whole = BackgroundBundle(70003);
    // Each bundle is broken at a later point than plain reading: cut in half, another format, a
    // valid bundle whose template is named 70004, a component kind that is refused, and a
    // VideoPlayer whose clip was not written.
    const Case cases[] = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"foreign", "PK\x03\x04 not a bundle"},
        {"no template named by the id", BackgroundBundle(70004)},
        {"a component that is not drawing", BackgroundBundle(70003, "Button")},
        {"a clip outside the bundle", BackgroundBundle(70003, "VideoPlayer")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Themes().Reset();
        server->ClearRequests();
        loaded = 0;
        ThemeConfig config = ThemeConfig::CheatThemeConfig();
        // The third item of the first style is 70003. The server gets the whole bundle and the
        // catalogue its digest, so the download that replaces the broken file can succeed.
        Serve(config.items[0].items[2], whole);
        UseCatalogue(config);
        // The state claims that the theme is owned, downloaded and applied, so the load below goes
        // for the broken file first.
        Write(ThemeData::FilePath(), R"({"items":[70003],"downloads":[70003],"current_id":70003})");
        PutOnDisk(70003, c.bundle);
        StartThemes(31);
        ASSERT_TRUE(PumpDownloads());
        // The start pass makes requests of its own; they are finished and cleared here, so the one
        // counted later comes from the failed load.
        server->ClearRequests();
        // The reset at the top of the case dropped the listener from SetUp. Were it still there,
        // loaded would reach 2.
        Themes().AddThemeLoadComplete([this] { ++loaded; });
        Themes().LoadCurrentThemeAsset();
        Step(3, 0.02f);
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(Themes().CurrentThemeID(), 70001);
        EXPECT_EQ(Backgrounds("70001"), 1);
        EXPECT_EQ(Backgrounds("70003"), 0);
        ASSERT_TRUE(PumpDownloads());
        EXPECT_EQ(server->CountRequests("/theme_156/Android/70003"), 1u) << "queued again, fetched anew";
        Step(10, 0.1f);
        EXPECT_EQ(Shown<LoadingView>(), nullptr);
    }
}

TEST_F(ThemeApplyTest, AVideoThatFailsStillCompletesTheLoad)
{
    // Here the clip is in the bundle, so the bundle is accepted, but its frame is no picture and
    // fails only when the video is decoded. A missing clip, as in the test above, rejects the
    // whole bundle instead.
    UseCatalogue(SampleOnDisk(70003, BackgroundBundle(70003, "VideoPlayer", "not a picture")));
    Write(ThemeData::FilePath(), R"({"items":[70003],"downloads":[70003],"current_id":70003})");
    StartThemes(31);
    mgr->ShowView<LevelBackgroundView>();
    Step(2, 0.02f);
    Themes().LoadCurrentThemeAsset();
    Step(4, 0.02f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Backgrounds("70003"), 1) << "the background stays without its video";
    EXPECT_TRUE(log.Contains("Cannot decode video frame"));
}

TEST_F(ThemeManagerTest, DownloadsOnlyWhatTheCatalogueVouchesFor)
{
    ThemeConfig config = ThemeConfig::CheatThemeConfig();
    ThemeConfigItem& wrong = config.items[0].items[2];
    Serve(wrong, BackgroundBundle(70003));
    // Must follow Serve, which has just stored the right digest, and precede UseCatalogue, which
    // writes the entry out.
    wrong.asset_sha256 = std::string(64, '0');
    UseCatalogue(config);
    StartThemes(31);
    ThemeAsset* theme = Themes().GetThemeAsset(70003);
    // The entry for 70101 was not served, so it has no digest and its download fails without a
    // request.
    ThemeAsset* noDigest = Themes().GetThemeAsset(70101);
    int failed = 0;
    theme->downloadFail.Add([&] { ++failed; });
    noDigest->downloadFail.Add([&] { ++failed; });
    theme->Download();
    noDigest->Download();
    ASSERT_TRUE(PumpDownloads());
    // One failure from each theme: the first after its bytes were compared, the second before the
    // server was asked.
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(theme->asset->IsExists()) << "a file with the wrong digest is never kept";
    EXPECT_EQ(server->CountRequests("/theme_156/Android/70101"), 0u) << "no digest, no download";
}
TEST_F(ThemeManagerTest, ServerFaultsFailTheDownloadAndTheNextTryFetchesIt)
{
    struct Case
    {
        const char* name;
        Devserver::Fault fault;
    };
    // Each case uses one of the three settings; 0, -1 and nullopt fill the places it leaves alone.
    auto fault = [](int status, int truncate, std::optional<std::string> body)
    {
        Devserver::Fault f;
        f.status = status;
        f.truncateBytes = truncate;
        f.body = std::move(body);
        return f;
    };
    const Case cases[] = {
        {"server error", fault(500, -1, std::nullopt)},
        {"cut short", fault(0, 40, std::nullopt)},
        {"another file", fault(0, -1, std::string("VORNBNDL but not ours"))},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Themes().Reset();
        // Faults and downloaded files of the case before would otherwise decide this one.
        server->ClearFaults();
        std::filesystem::remove_all(Engine::PersistentData::Path() / "theme");
        ThemeConfig config = ThemeConfig::CheatThemeConfig();
        Serve(config.items[0].items[2], BackgroundBundle(70003));
        UseCatalogue(config);
        // Level 1: the level theme is not fetched by the start pass.
        StartThemes(1);
        ASSERT_TRUE(PumpDownloads());
        // The fallback address gets the same fault, or the file could still arrive from there and
        // the download would not fail.
        for (const std::string path : {"/theme_156/Android/70003", "/fallback/theme_156/Android/70003"})
        {
            Devserver::Fault onPath = c.fault;
            onPath.path = path;
            server->AddFault(onPath);
        }
        ThemeAsset* theme = Themes().GetThemeAsset(70003);
        int failed = 0;
        int completed = 0;
        theme->downloadFail.Add([&] { ++failed; });
        theme->downloadComplete.Add([&] { ++completed; });
        theme->Download();
        ASSERT_TRUE(PumpDownloads());
        // Two faulty addresses still add up to one reported failure.
        EXPECT_EQ(failed, 1);
        EXPECT_FALSE(theme->asset->IsExists());
        server->ClearFaults();
        // The same theme object with the same handlers is used again: had the first Download left
        // a second set of handlers behind, the completion would be counted twice.
        theme->Download();
        ASSERT_TRUE(PumpDownloads());
        EXPECT_EQ(failed, 1) << "one set of handlers, however often it is downloaded";
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(theme->asset->IsExists());
    }
}
TEST_F(ThemeManagerTest, EveryGeneratedBundleIsAShowableBackground)
{
    // The bundles the build wrote for the content server (tests run in the build folder).
    const auto generated = std::filesystem::path("themecontent") / "theme_156" / "Android";
    // Fails clearly when the test is run from another folder; the directory iterator would throw
    // instead.
    ASSERT_TRUE(std::filesystem::is_directory(generated));
    int clips = 0;
    int bundles = 0;
    for (const auto& file : std::filesystem::directory_iterator(generated))
    {
        SCOPED_TRACE(file.path().string());
        // Each file is named by its theme id alone. A stray file with another name makes stoi
        // throw and ends the test.
        const int32_t id = std::stoi(file.path().filename().string());
        // The limit is 2 MiB, that is 2097152 bytes, and a file of exactly that size is already
        // too large.
        EXPECT_LT(file.file_size(), 2u * 1024 * 1024);
        auto bundle = GameModules::AssetBundle::LoadFromFile(file.path());
        ASSERT_NE(bundle, nullptr);
        std::string reason;
        // The check is given the id because the template inside has to carry it as its name; the
        // reason is printed if it refuses.
        EXPECT_TRUE(ThemeBackgroundCheck::IsShowable(*bundle, id, reason)) << reason;
        Engine::GameObject* built = bundle->Instantiate(std::to_string(id), nullptr);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->Name(), std::to_string(id));
        EXPECT_GE(built->ChildCount(), 3) << "built whole, not as an empty object";
        if (auto* video = built->GetComponentInChildren<Engine::VideoPlayer>(true))
        {
            ++clips;
            video->Play();
            Step(2, 0.02f);
            EXPECT_TRUE(video->IsPrepared());
            EXPECT_EQ(video->FrameCount(), 16);
        }
        // Built without a parent, so nothing else removes it before the next bundle is built.
        Engine::GameObject::Destroy(built);
        ++bundles;
    }
    // Has to be changed together with the number of generated themes; it also catches a build that
    // wrote only some of them.
    EXPECT_EQ(bundles, 14);
    // Without a single clip the video checks above would be passed over in silence.
    EXPECT_GT(clips, 0);
}
} // namespace
