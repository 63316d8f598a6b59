/*
 * Checks that a catalogue merges its main JSON file with the fragments in catalogue.d, then hands
 * out shared, counted assets by key or by label. The fixture writes a small asset tree to a
 * temporary folder, and most tests build a catalogue over it and read back keys, bytes, counts and
 * log lines. Failed lookups are expected to log and return something usable, not throw. Async
 * loads finish only when Application::Tick runs a frame, so those tests step frames by hand.
 */
#include "Engine/Assets/AssetCatalogue.h"

#include "Engine/Core/Application.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

using Engine::AssetCatalogue;
using Engine::AssetPtr;
using EngineTest::LogCapture;
using EngineTest::TempDir;

namespace
{

// Turns assets into their short names, so a whole load, order included, can be compared in one
// line. "Sounds/button" comes back as "button".
std::vector<std::string> Names(const std::vector<AssetPtr>& assets)
{
    std::vector<std::string> names;
    for (auto& asset : assets)
        names.push_back(asset->Name());
    return names;
}

// An asset root with a main catalogue and a generated fragment, as the build lays it out.
class AssetCatalogueTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Three of these five entries load. Config/broken names a file that is never written, so
        // it fails at load time, and Escape points above the root, so it is refused while the
        // catalogue is read.
        EngineTest::WriteAll(_root / "catalogue.json", R"({"assets": {
            "Views/MainView": {"path": "views/MainView.json", "labels": ["view"]},
            "Music/main": {"path": "sounds/main.wav", "labels": ["music"]},
            "Sounds/button": {"path": "sounds/button.wav", "labels": ["sound"]},
            "Config/broken": {"path": "config/absent.json", "labels": ["game_config"]},
            "Escape": {"path": "../outside.txt"}
        }})");
        // The fragment repeats Sounds/button with another path. That file is never written either,
        // so if the fragment won over the main catalogue, the load would fail visibly.
        EngineTest::WriteAll(_root / "catalogue.d" / "sounds.json", R"({"assets": {
            "Sounds/connect": {"path": "sounds/connect.wav", "labels": ["sound"]},
            "Sounds/button": {"path": "sounds/other.wav", "labels": ["sound"]}
        }})");
        EngineTest::WriteAll(_root / "catalogue.d" / "broken.json", "{ not json");
        EngineTest::WriteAll(_root / "views" / "MainView.json", R"({"name": "MainView"})");
        EngineTest::WriteAll(_root / "sounds" / "main.wav", "RIFFmain");
        EngineTest::WriteAll(_root / "sounds" / "button.wav", "RIFFbutton");
        EngineTest::WriteAll(_root / "sounds" / "connect.wav", "RIFFconnect");
    }
    // Application state is static and outlives the fixture, so it is reset before the next test.
    void TearDown() override { Engine::Application::Reset(); }

    // Must stay above _root, whose initialiser uses it; members are built in the order they are
    // declared.
    TempDir _dir;
    std::filesystem::path _root = _dir / "assets";
};

TEST_F(AssetCatalogueTest, MergesFragmentsAndLoadsLabelsInCatalogueOrder)
{
    // Has to exist before the catalogue, because the problems are logged by the constructor. The
    // absent file behind Config/broken is not among the three: files are opened on load, not while
    // the catalogue is read.
    LogCapture log;
    AssetCatalogue catalogue(_root);
    // The broken fragment, the repeated key and the escaping path are each reported once.
    EXPECT_EQ(log.Problems().size(), 3u);
    EXPECT_FALSE(catalogue.Contains("Escape"));
    // The first definition of a key wins: the main catalogue's path stays and the fragment's
    // sounds/other.wav is ignored.
    EXPECT_EQ(catalogue.PathOf("Sounds/button"), _root / "sounds/button.wav");
    // Main catalogue entries come before fragment entries, and the repeated key is listed once, in
    // its first place.
    EXPECT_EQ(catalogue.KeysWithLabel("sound"),
              (std::vector<std::string>{"Sounds/button", "Sounds/connect"}));

    auto sounds = catalogue.LoadByLabel("sound");
    EXPECT_EQ(Names(sounds), (std::vector<std::string>{"button", "connect"}));
    EXPECT_EQ(sounds[0]->Text(), "RIFFbutton");
    EXPECT_TRUE(sounds[1]->IsValid());
}

TEST_F(AssetCatalogueTest, LoadsAreCountedAndBytesDroppedOnLastRelease)
{
    AssetCatalogue catalogue(_root);
    // Each load adds one to the key's count, whichever call made it: two by key and one by label
    // give 3, although the file is held once.
    AssetPtr first = catalogue.Load("Views/MainView");
    AssetPtr second = catalogue.Load("Views/MainView");
    EXPECT_EQ(first, second) << "one load is shared";
    auto byLabel = catalogue.LoadByLabel("view");
    EXPECT_EQ(catalogue.RefCount("Views/MainView"), 3);

    // A release takes an asset, a list of assets or a key, and each form takes off one: 3, 2, 1,
    // 0.
    catalogue.Release(first);
    catalogue.Release(byLabel);
    EXPECT_EQ(catalogue.RefCount("Views/MainView"), 1);
    catalogue.Release("Views/MainView");
    EXPECT_EQ(catalogue.RefCount("Views/MainView"), 0);
    catalogue.Release("Views/MainView"); // an extra release changes nothing
    EXPECT_EQ(catalogue.RefCount("Views/MainView"), 0);

    // After the last release the file is read again.
    EngineTest::WriteAll(_root / "views" / "MainView.json", R"({"name": "Changed"})");
    // The new text can only come from a second read of the file. Had the bytes been kept after the
    // count reached 0, the old text would come back.
    EXPECT_EQ(catalogue.Load("Views/MainView")->Text(), R"({"name": "Changed"})");
}

TEST_F(AssetCatalogueTest, MissingOrUnreadableAssetsGiveOneLineAndAnEmptyFallback)
{
    AssetCatalogue catalogue(_root);
    // One key is not in the catalogue at all, the other is listed but its file is absent. Callers
    // see the same result for both.
    struct Case
    {
        const char* key;
        const char* expectedInLog;
    };
    for (const Case& c :
         {Case{"Views/NoSuchView", "'Views/NoSuchView'"}, Case{"Config/broken", "'Config/broken'"}})
    {
        SCOPED_TRACE(c.key);
        // A fresh capture for each case, so the count of one below covers this load alone.
        LogCapture log;
        AssetPtr asset = catalogue.Load(c.key);
        // Fatal on failure, since the lines below dereference the pointer.
        ASSERT_NE(asset, nullptr);
        EXPECT_FALSE(asset->IsValid());
        EXPECT_TRUE(asset->Bytes().empty());
        EXPECT_EQ(asset->Key(), c.key);
        ASSERT_EQ(log.Problems().size(), 1u);
        EXPECT_NE(log.Problems()[0].find(c.expectedInLog), std::string::npos);
        // The fallback is not counted as a load, yet callers may pass it to Release like a real
        // asset and need no special path.
        EXPECT_EQ(catalogue.RefCount(c.key), 0);
        catalogue.Release(asset);
    }
    LogCapture log;
    EXPECT_TRUE(catalogue.LoadByLabel("no_such_label").empty());
    EXPECT_EQ(log.Problems().size(), 1u);
}

TEST_F(AssetCatalogueTest, MissingCatalogueLeavesAnEmptyCatalogue)
{
    LogCapture log;
    AssetCatalogue catalogue(_dir / "nowhere");
    EXPECT_TRUE(catalogue.Entries().empty());
    // Checked before the Load below, which logs a line of its own for the unknown key.
    EXPECT_EQ(log.Problems().size(), 1u);
    EXPECT_FALSE(catalogue.Load("Views/MainView")->IsValid());
}

TEST_F(AssetCatalogueTest, AsyncLoadsCompleteOnALaterFrame)
{
    AssetCatalogue catalogue(_root);
    std::vector<std::string> completions;
    // The callbacks hold references to locals, so these must outlive the Tick calls. at(0) throws
    // on an empty list, where [0] would be undefined.
    catalogue.LoadByLabelAsync("music").Then([&](const std::vector<AssetPtr>& assets)
                                             { completions.push_back("music:" + Names(assets).at(0)); });
    catalogue.LoadAsync("Views/MainView")
        .Then(
            [&](const AssetPtr& asset)
            {
                completions.push_back(asset->Key());
                // A load asked for inside a completion completes on a frame after this one.
                catalogue.LoadAsync("Sounds/connect")
                    .Then([&](const AssetPtr& a) { completions.push_back(a->Key()); });
            });
    EXPECT_TRUE(completions.empty()) << "never inside the call";

    Engine::Application::Tick(1.0f / 60);
    // Completions run in the order of the requests. The nested Sounds/connect load is missing here
    // and arrives with the second Tick, which makes the size 3.
    EXPECT_EQ(completions, (std::vector<std::string>{"music:main", "Views/MainView"}));
    Engine::Application::Tick(1.0f / 60);
    EXPECT_EQ(completions.size(), 3u);
    // An async load holds one reference, just like a direct one.
    EXPECT_EQ(catalogue.RefCount("Views/MainView"), 1);

    // A catalogue gone before the frame rejects instead of touching freed memory.
    std::string reason;
    {
        // Destroyed at the closing brace with its load still waiting. The next Tick must then call
        // Catch with a reason, which is why the string is declared outside this block.
        AssetCatalogue shortLived(_root);
        shortLived.LoadAsync("Views/MainView").Catch([&](const std::string& r) { reason = r; });
    }
    Engine::Application::Tick(1.0f / 60);
    EXPECT_FALSE(reason.empty());
}
TEST_F(AssetCatalogueTest, DefaultFollowsTheApplicationAssetPath)
{
    // A copy, so that changing the path does not change the saved value.
    const std::string packaged = Engine::Application::AssetsPath();
    Engine::Application::SetAssetsPath((_dir / "nowhere").string());
    EngineTest::LogCapture log;
    EXPECT_TRUE(AssetCatalogue::Default().Entries().empty());
    Engine::Application::SetAssetsPath(_root.string());
    // The same Default() call now shows the new root's entries, so the shared catalogue is not
    // fixed to the path of its first use.
    EXPECT_TRUE(AssetCatalogue::Default().Contains("Views/MainView"));
    // The path is static and shared with other tests. The checks above are non-fatal, so this line
    // is reached even when they fail.
    Engine::Application::SetAssetsPath(packaged);
}
} // namespace
