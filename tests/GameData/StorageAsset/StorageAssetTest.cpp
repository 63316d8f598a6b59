/*
 * Takes storage assets through download, load and unload against a local content server, and
 * checks the callbacks, the files on disk and the number of requests at each step. Downloads
 * finish only while the test pumps, whereas failures known beforehand, files already present and
 * loads report within the call itself. Tasks are shared by asset id, but the file belongs to the
 * path, so two assets can meet in either way. The last test covers the asset manager's cache,
 * which is one instance for the whole process.
 */
#include "GameData/StorageAsset/StorageAsset.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Assets/BundleWriter.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Sprite.h"
#include "GameData/ContentFixture.h"
#include "GameData/StorageAsset/GameAssetManager.h"
#include "GameData/StorageAsset/StorageABAsset.h"
#include "GameData/StorageAsset/StorageImageAsset.h"

#include <gtest/gtest.h>

namespace
{
using namespace GameModules;
using ContentTest::ContentFixture;
using VornFramework::TaskPriority;

class StorageAssetTest : public ContentFixture
{
protected:
    // The id serves as task id and also as file name under "theme/", so two calls with the same id
    // give separate objects that point at one file.
    std::unique_ptr<StorageABAsset> Bundle(const std::string& id, const std::string& urlPath)
    {
        return std::make_unique<StorageABAsset>(id, root + urlPath, "theme/" + id, TaskPriority::Top);
    }

    static std::string ReadAll(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Built anew at each call; the comparison with the downloaded file relies on equal input
    // giving equal bytes.
    static std::string SampleBundle()
    {
        Engine::BundleWriter writer;
        writer.Add("70003.json", R"({"name":"Background"})");
        return writer.Build();
    }
};

TEST_F(StorageAssetTest, ADownloadIsWrittenUnderTheDataFolderAndLoads)
{
    WriteContent("theme_156/Android/70003", SampleBundle());
    auto asset = Bundle("70003_asset", "theme_156/Android/70003");
    EXPECT_EQ(asset->path, Engine::PersistentData::Path() / "theme" / "70003_asset");
    // Nothing is at the path yet, so the asset has to ask for a download.
    EXPECT_TRUE(asset->IsNeedDownload());

    int complete = 0;
    std::vector<float> progress;
    asset->Download([&] { ++complete; }, nullptr, [&](float value) { progress.push_back(value); });
    // The callback captures locals by reference, so the test pumps until it has run before it goes
    // on.
    ASSERT_TRUE(Pump([&] { return complete == 1; }));
    EXPECT_EQ(ReadAll(asset->path), SampleBundle());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);

    std::shared_ptr<AssetBundle> loaded;
    asset->onLoadComplete.Add([&](const std::any& object)
                              { loaded = std::any_cast<std::shared_ptr<AssetBundle>>(object); });
    asset->Load();
    // No pumping in between: Load has called its listeners by the time it returns.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded, asset->Bundle());
    auto background = loaded->LoadTemplate("70003");
    ASSERT_TRUE(background);
    EXPECT_EQ(background->RootName(), "Background");

    // Unloaded, the file stays; a present file completes the next download at once.
    asset->OnUnLoad();
    EXPECT_FALSE(asset->IsLoaded());
    // The bundle itself is unloaded as well, even though this test still holds a pointer to it.
    EXPECT_FALSE(loaded->IsLoaded());
    EXPECT_TRUE(asset->IsExists());
    asset->Download();
    // The second call passes no callback, yet the count rises from 1 to 2, because the completion
    // given to the first call stays registered on the asset.
    EXPECT_EQ(complete, 2);
    EXPECT_EQ(Requests("/theme_156/Android/70003"), 1u);
}

TEST_F(StorageAssetTest, RepeatedDownloadsShareOneTaskAndRunEveryCallback)
{
    WriteContent("t.png", "png");
    auto asset = Bundle("shared", "t.png");
    int complete = 0;
    auto callback = [&] { ++complete; };
    asset->Download(callback);
    // Callbacks pile up on the asset while its task is queued, so one transfer has to end with
    // complete at 2.
    asset->Download(callback);
    // Another asset with the same id queues nothing and hears nothing.
    auto twin = Bundle("shared", "t.png");
    int twinComplete = 0;
    twin->Download([&] { ++twinComplete; });

    ASSERT_TRUE(Pump([&] { return complete == 2; }));
    // The condition is never true, so this pumps for its full time and gives a surplus callback
    // the chance to show itself.
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(complete, 2);
    EXPECT_EQ(twinComplete, 0);
    EXPECT_EQ(Requests("/t.png"), 1u);
}

TEST_F(StorageAssetTest, AFailedOrTruncatedDownloadLeavesNoFile)
{
    WriteContent("big", std::string(2048, 'b'));
    Devserver::Fault cut;
    cut.path = "/big";
    // Only 512 of the 2048 bytes arrive. The fault is set for both hosts, so neither can supply
    // the whole file.
    cut.truncateBytes = 512;
    FaultOnBothHosts(cut);
    auto asset = Bundle("big_asset", "big");
    int failed = 0;
    asset->Download(nullptr, [&] { ++failed; });
    ASSERT_TRUE(Pump([&] { return failed == 1; }));
    EXPECT_FALSE(asset->IsExists());
    // No temporary file is left beside it either.
    EXPECT_TRUE(!std::filesystem::exists(asset->path.parent_path()) ||
                std::filesystem::is_empty(asset->path.parent_path()));

    // An empty address fails at once and deletes what was at the path.
    std::filesystem::create_directories(asset->path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line runs.
    std::ofstream(asset->path) << "old";
    // Another id but the same path as the asset above, so its failure is what removes the "old"
    // file.
    StorageABAsset noUrl("no_url", "", "theme/big_asset", TaskPriority::Top);
    int noUrlFailed = 0;
    noUrl.Download(nullptr, [&] { ++noUrlFailed; });
    // Checked without pumping, since an empty address fails inside the Download call.
    EXPECT_EQ(noUrlFailed, 1);
    EXPECT_FALSE(std::filesystem::exists(asset->path));
}

TEST_F(StorageAssetTest, AThrowingCompletionCountsAsAFailedDownload)
{
    WriteContent("x", "x");
    auto asset = Bundle("throwing", "x");
    int failed = 0;
    // The transfer itself succeeds; the exception from the completion handler turns it into a
    // failure, which removes the file and runs the failure callback.
    asset->Download([] { throw std::runtime_error("handler broke"); }, [&] { ++failed; });
    ASSERT_TRUE(Pump([&] { return failed == 1; }));
    EXPECT_FALSE(asset->IsExists());
    // The task must be gone from the downloader too, or the id would stay taken and a later
    // download under it would queue nothing.
    EXPECT_FALSE(VornFramework::AssetDownloader::ContainTask("throwing"));
    EXPECT_TRUE(LogContains("handler broke"));
}

TEST_F(StorageAssetTest, PathsAreBuiltOnlyFromSafeParts)
{
    const char* refused[] = {"../escape", "/etc/passwd", "theme/../../x",
                             "theme//x",  "theme/x y",   "theme/x\\y",
                             "",          "theme/./x",   "theme/70003_asset?x"};
    // A refused path leaves the asset with an empty one, and Download then reports failure at
    // once. The list covers parent steps, absolute paths, empty or "." parts, and characters such
    // as blanks, backslashes and question marks.
    for (const char* path : refused)
    {
        StorageABAsset asset("id", root + "x", path, TaskPriority::Top);
        EXPECT_TRUE(asset.path.empty()) << path;
        int failed = 0;
        asset.Download(nullptr, [&] { ++failed; });
        EXPECT_EQ(failed, 1) << path;
    }
    EXPECT_TRUE(StorageAsset::IsSafeRelativePath("theme/70003_thumbnail"));
    EXPECT_TRUE(StorageAsset::IsSafeRelativePath("config/main_level_arrange.json"));
}

TEST_F(StorageAssetTest, LoadFailuresAndPackagedAssets)
{
    auto asset = Bundle("missing", "x");
    int loadFailed = 0;
    asset->onLoadFail.Add([&] { ++loadFailed; });
    // No file was downloaded, so the load fails within the call.
    asset->Load();
    EXPECT_EQ(loadFailed, 1);

    // A file that is no bundle: the manager's error line, then the load failure.
    std::filesystem::create_directories(asset->path.parent_path());
    std::ofstream(asset->path) << "not a bundle";
    asset->Load();
    EXPECT_EQ(loadFailed, 2);
    EXPECT_TRUE(
        LogContains("[GameAssetManager]::请确认" + asset->path.string() + "确实是AssetBundle资源文件"));

    // A packaged object stands for the download and completes the load at once.
    StorageImageAsset thumbnail("70001_thumbnail", root + "x", "theme/70001_thumbnail", TaskPriority::Top);
    auto sprite = Engine::Sprite::Blank("packaged");
    std::any seen;
    // Registered before SetPackageAsset, because that call already completes the load.
    thumbnail.onLoadComplete.Add([&](const std::any& object) { seen = object; });
    thumbnail.SetPackageAsset(sprite);
    EXPECT_EQ(thumbnail.Sprite(), sprite);
    EXPECT_TRUE(seen.has_value());
    int complete = 0;
    thumbnail.Download([&] { ++complete; });
    // Completes without pumping, as the packaged sprite takes the place of the file.
    EXPECT_EQ(complete, 1);
}

TEST_F(StorageAssetTest, AnUndecodablePictureStillLoads)
{
    StorageImageAsset thumbnail("bad_png", root + "x", "theme/bad_png", TaskPriority::Top);
    std::filesystem::create_directories(thumbnail.path.parent_path());
    std::ofstream(thumbnail.path) << "not a picture";
    int loaded = 0;
    thumbnail.onLoadComplete.Add([&](const std::any&) { ++loaded; });
    thumbnail.Load();
    // Bytes that can't be decoded still count as loaded; the asset then holds a blank sprite, so
    // listeners get a completion and not a failure.
    EXPECT_EQ(loaded, 1);
    ASSERT_TRUE(thumbnail.Sprite());
    EXPECT_TRUE(thumbnail.Sprite()->IsBlank());
}

TEST_F(StorageAssetTest, TheManagerCachesByPathUntilUnload)
{
    auto& manager = GameAssetManager::Instance();
    // The instance is shared by all tests in the process, so it is emptied first; entries left by
    // another test would upset the reference counts below.
    manager.Unload();
    auto first = manager.LoadAsset<const Engine::Asset>("LevelArrange");
    ASSERT_TRUE(first);
    EXPECT_EQ(manager.LoadAsset<const Engine::Asset>("LevelArrange"), first);
    // Two loads but one reference: the second was answered from the cache and took no further one
    // from the catalogue.
    EXPECT_EQ(Engine::AssetCatalogue::Default().RefCount("LevelArrange"), 1);
    // The same path asked for as another type is refused, not reinterpreted.
    EXPECT_EQ(manager.LoadAsset<const Engine::ObjectTemplate>("LevelArrange"), nullptr);

    // Removal goes by the object and not by its path, and it gives the catalogue reference back
    // although first still points at the asset.
    manager.RemoveAsset(std::shared_ptr<const void>(first));
    EXPECT_EQ(Engine::AssetCatalogue::Default().RefCount("LevelArrange"), 0);
    // Loaded again after the removal, so that Unload has a reference to release.
    auto again = manager.LoadAsset<const Engine::Asset>("LevelArrange");
    manager.Unload();
    EXPECT_EQ(Engine::AssetCatalogue::Default().RefCount("LevelArrange"), 0);

    EXPECT_EQ(manager.LoadAsset<const Engine::Asset>(""), nullptr);
    EXPECT_TRUE(LogContains("[GameAssetManager]::LoadAsset assetPath is null or empty"));
    EXPECT_EQ(manager.LoadAsset<const Engine::Asset>("NoSuchAsset"), nullptr);
    EXPECT_TRUE(LogContains("[GameAssetManager]::assetPath:NoSuchAsset Load Asset is null!!"));
    // An unknown atlas gives null and doesn't throw.
    EXPECT_EQ(GameAssetManager::LoadSpriteFromAtlas("no_such_atlas", "x"), nullptr);
}
} // namespace
