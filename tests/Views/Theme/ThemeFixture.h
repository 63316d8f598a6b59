/*
 * Gives theme tests a controlled world: a local content server over a temporary folder, a
 * catalogue file and a saved theme state on disk, and a ThemeManager reset for each test. Serve
 * puts a theme's files into the server's folder and their digests into the catalogue entry,
 * UseCatalogue writes the catalogue out, and StartThemes sets the player's level and starts the
 * manager on it. PumpDownloads then runs frames until the queue is idle, and ServedPaths tells
 * what was fetched. Catalogue and state files have to be in place before StartThemes.
 */
#pragma once

#include "Engine/Assets/Bundle.h"
#include "Engine/Assets/BundleWriter.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/PersistentData.h"
#include "GameData/Cloud/FirebaseConst.h"
#include "GameData/Download/AssetDownloader.h"
#include "GameData/Download/CDNConfig.h"
#include "GameData/Theme/ThemeConfig.h"
#include "GameData/Theme/ThemeData.h"
#include "Support/PumpFrames.h"
#include "Views/Common/CommonViewsFixture.h"
#include "Views/Level/LevelBackgroundView.h"
#include "Views/Theme/ThemeAsset.h"
#include "Views/Theme/ThemeManager.h"
#include "Vorn.Runtime/Utils/NetworkUtil.h"
#include "devserver/ContentServer.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace ViewsTest
{
// The screens of CommonViewsFixture around a loopback content server that serves theme files,
// with no theme state, no cached theme file and an empty download queue. The catalogue is what
// the test writes as the cached "config/theme_config.json".
class ThemeFixture : public CommonViewsFixture
{
protected:
    // Much of what is set here is static and outlives a test: manual time, the download queue, the
    // content hosts and the ThemeManager. TearDown puts these back, so a new global setting here
    // needs its counterpart there.
    void SetUp() override
    {
        CommonViewsFixture::SetUp();
        LevelBackgroundView::Register();
        Engine::Time::SetManualRealtime(true);
        VornFramework::AssetDownloader::Reset();
        Vorn::NetworkUtil::SetReachabilityProbe({});
        const auto data = Engine::PersistentData::Path();
        std::filesystem::remove_all(data / "theme");
        std::filesystem::remove_all(data / "config");
        std::filesystem::remove(ThemeData::FilePath());
        // Process id and test name keep the folders of tests running side by side apart. The
        // remove below clears what an interrupted run with the same name may have left.
        content = std::filesystem::temp_directory_path() /
                  ("vorn_themes_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(content);
        std::filesystem::create_directories(content);
        server = std::make_unique<Devserver::ContentServer>(Devserver::ContentServer::Options{content, {}});
        // A fatal failure here skips the test body but gtest still calls TearDown, which uses
        // server; it is already set by then.
        ASSERT_TRUE(server->Start());
        VornFramework::FirebaseConst::SetCDNRoot(server->RootUrl());
        VornFramework::CDNConfig::SetContentHost(server->RootUrl());
        // Comes last, when the old files are gone and the hosts point at this test's server.
        ThemeManager::Instance().Reset();
    }

    void TearDown() override
    {
        // The manager is reset while the server still runs, which also drops listeners that
        // captured the ending test.
        ThemeManager::Instance().Reset();
        server->Stop();
        VornFramework::AssetDownloader::Reset();
        VornFramework::CDNConfig::SetContentHost({});
        VornFramework::FirebaseConst::Reset();
        Engine::Time::SetManualRealtime(false);
        std::error_code ec;
        // The error_code overload does not throw for a file system error, so the base TearDown
        // still runs.
        std::filesystem::remove_all(content, ec);
        CommonViewsFixture::TearDown();
    }

    // A background template named by the id: one picture and, with a clip, a player of it.
    static std::string BackgroundBundle(int32_t id, const std::string& extraComponent = {},
                                        const std::string& clipFrame = {})
    {
        // The double braces make components an array holding one object, so that a further
        // component can be appended.
        nlohmann::json root = {{"name", std::to_string(id)},
                               {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
                               {"components", {{{"type", "Image"}, {"color", "#336699"}}}}};
        // The extra component refers to "clip", but the clip is written only if clipFrame is
        // given. BackgroundBundle(70003, "VideoPlayer") therefore makes a player whose clip is not
        // in the bundle.
        if (!extraComponent.empty())
            root["components"].push_back({{"type", extraComponent}, {"url", "clip"}});
        Engine::BundleWriter writer;
        writer.Add(std::to_string(id), root.dump());
        if (!clipFrame.empty())
            writer.Add("clip/0.png", clipFrame);
        return writer.Build();
    }

    // Serves the theme's two files and records their digests in the catalogue entry.
    void Serve(ThemeConfigItem& item, const std::string& bundle) const
    {
        // The thumbnail is a short text with the id in it, so that each theme's file has a digest
        // of its own.
        const std::string thumbnail = "thumbnail of " + std::to_string(item.id);
        Write(content / "theme_156" / "Android" / std::to_string(item.id), bundle);
        Write(content / "theme" / "Thumbnails" / (std::to_string(item.id) + ".png"), thumbnail);
        // The digests go into the caller's item, so the catalogue must be written after this call.
        // A test that wants a wrong digest overwrites the field afterwards.
        item.asset_sha256 = Engine::Bundle::Sha256Hex(bundle);
        item.thumbnail_sha256 = Engine::Bundle::Sha256Hex(thumbnail);
    }

    // The sample catalogue with every downloadable theme served.
    ThemeConfig ServedSample() const
    {
        ThemeConfig config = ThemeConfig::CheatThemeConfig();
        // Both loops go by reference: Serve fills in the items, and copies would lose the digests.
        for (ThemeStyle& style : config.items)
            for (ThemeConfigItem& item : style.items)
                if (item.id != 70001 && item.id != 70002)
                    Serve(item, BackgroundBundle(item.id));
        return config;
    }

    // The sample catalogue with this theme's bundle served and already on disk as downloaded.
    ThemeConfig SampleOnDisk(int32_t id, const std::string& bundle) const
    {
        ThemeConfig config = ThemeConfig::CheatThemeConfig();
        for (ThemeStyle& style : config.items)
            for (ThemeConfigItem& item : style.items)
                if (item.id == id)
                    Serve(item, bundle);
        // The same bytes as served, so the file on disk agrees with the digest in the catalogue.
        PutOnDisk(id, bundle);
        return config;
    }

    static void UseCatalogue(const ThemeConfig& config)
    {
        nlohmann::ordered_json json = config;
        Write(Engine::PersistentData::Path() / "config" / "theme_config.json", json.dump());
    }

    // The bundle as if downloaded before.
    static void PutOnDisk(int32_t id, const std::string& bytes)
    {
        Write(Engine::PersistentData::Path() / "theme" / (std::to_string(id) + "_asset"), bytes);
    }

    // The level is set first because the start pass decides by it what to unlock and to queue. The
    // callback has to come within two steps; the assert leaves only this helper, not the test.
    void StartThemes(int32_t level)
    {
        Record().SetLevel(level);
        bool started = false;
        ThemeManager::Instance().InitGameThmeme([&] { started = true; });
        Step(2, 0.02f);
        ASSERT_TRUE(started);
    }

    // The queue is idle: every download finished or gave up.
    static bool QueueIdle() { return VornFramework::AssetDownloader::CurrentDownloadTask() == nullptr; }
    // The result needs an assert at the call: without it a queue still busy at the limit of 10
    // would go unnoticed. An empty queue counts as idle.
    static bool PumpDownloads() { return TestSupport::PumpFrames(QueueIdle, 10.0); }

    // Paths in the order the requests are recorded, repeats included, so a test can compare the
    // download order as well as the set.
    std::vector<std::string> ServedPaths() const
    {
        std::vector<std::string> paths;
        for (const auto& request : server->Requests())
            paths.push_back(request.path);
        return paths;
    }

    static ThemeManager& Themes() { return ThemeManager::Instance(); }

    // Replaces an existing file. Binary mode keeps the bytes as they were hashed, and the
    // temporary stream closes at the end of its statement, so the file is complete when Write
    // returns.
    static void Write(const std::filesystem::path& file, const std::string& bytes)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path content;
    std::unique_ptr<Devserver::ContentServer> server;
};
} // namespace ViewsTest
