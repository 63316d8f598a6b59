#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/PersistentData.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameData/Cloud/FirebaseConst.h"
#include "GameData/Cloud/FirebaseUtil.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/Download/AssetDownloader.h"
#include "GameData/Download/CDNConfig.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "Platform/CloudStore/CloudPlatform.h"
#include "Platform/CloudStore/HttpCloudDocumentStore.h"
#include "Platform/RemoteConfig/ScriptedRemoteConfigService.h"
#include "Support/LogCapture.h"
#include "Support/PumpFrames.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"
#include "Vorn.Runtime/Utils/NetworkUtil.h"
#include "Vorn.Runtime/Utils/WallClock.h"
#include "VornSDK/VornSDK.h"
#include "devserver/ContentServer.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ContentTest
{
// 2025-06-01 00:00:00 UTC.
constexpr int64_t NowSeconds = 1748736000;

// The document store the game sees, counting its reads not yet answered, so a test can wait for
// a check that reads a document to come back instead of for a stretch of time.
class CountingDocumentStore final : public Platform::ICloudDocumentStore
{
public:
    explicit CountingDocumentStore(std::shared_ptr<Platform::ICloudDocumentStore> inner)
        : _inner(std::move(inner))
    {
    }

    // Every read has been answered (what the answers post to the main thread may still wait).
    bool Answered() const { return *_open == 0; }

    void Set(const std::string& collection, const std::string& documentId, const nlohmann::json& fields,
             Platform::ESetOption option, WriteCallback onComplete) override
    {
        _inner->Set(collection, documentId, fields, option, std::move(onComplete));
    }
    void Add(const std::string& collection, const nlohmann::json& fields, AddCallback onComplete) override
    {
        _inner->Add(collection, fields, std::move(onComplete));
    }
    void Update(const std::string& collection, const std::string& documentId, const nlohmann::json& fields,
                WriteCallback onComplete) override
    {
        _inner->Update(collection, documentId, fields, std::move(onComplete));
    }
    void Get(const std::string& collection, const std::string& documentId,
             DocumentCallback onComplete) override
    {
        ++*_open;
        _inner->Get(collection, documentId,
                    [open = _open, onComplete = std::move(onComplete)](
                        const Platform::CloudTaskResult& result, const Platform::CloudDocumentSnapshot& doc)
                    {
                        if (onComplete)
                            onComplete(result, doc);
                        --*open;
                    });
    }
    void GetCollection(const std::string& collection, CollectionCallback onComplete) override
    {
        _inner->GetCollection(collection, std::move(onComplete));
    }

private:
    std::shared_ptr<Platform::ICloudDocumentStore> _inner;
    // Shared with the answers, which may come after the store is gone.
    std::shared_ptr<std::atomic<int>> _open = std::make_shared<std::atomic<int>>(0);
};

// A fresh game around a loopback content server: its own content folder, the content host
// pointing downloads and cloud documents at it, an empty preference store, no queued download,
// no config, scripted remote values, the engine clock stepped by hand and every log line kept.
class ContentFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _log.emplace(EngineTest::LogCapture::Echo::Off);
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(true);
        Vorn::WallClock::SetFixed(NowSeconds * 1000);
        auto& preferences = Engine::PreferenceStore::Default();
        preferences.DeleteAll();
        preferences.Flush();
        VornFramework::AssetDownloader::Reset();
        VornFramework::GameConfig::Instance().Clear();
        VornFramework::FirebaseUtil::Reset();
        VornFramework::MainLevelHooks::Reset();
        Vorn::NetworkUtil::SetReachabilityProbe({});

        content = std::filesystem::temp_directory_path() /
                  ("vorn_content_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(content);
        std::filesystem::create_directories(content);
        std::filesystem::remove_all(Engine::PersistentData::Path() / "config");
        std::filesystem::remove_all(Engine::PersistentData::Path() / "theme");

        server = std::make_unique<Devserver::ContentServer>(Devserver::ContentServer::Options{content, {}});
        ASSERT_TRUE(server->Start());
        root = server->RootUrl();
        VornFramework::FirebaseConst::SetCDNRoot(root);
        VornFramework::CDNConfig::SetContentHost(root);
        documents =
            std::make_shared<CountingDocumentStore>(std::make_shared<Platform::HttpCloudDocumentStore>(root));
        Platform::CloudPlatform::SetDocumentStore(documents);

        remote = std::make_shared<Platform::ScriptedRemoteConfigService>();
        Vorn::VornSDK::SetRemoteConfigManager(
            std::make_unique<Vorn::RemoteConfigManager>(Vorn::RemoteDefaults{}, nullptr, false, remote));
        Pump([] { return false; }, 0.05);
    }

    void TearDown() override
    {
        Vorn::VornSDK::SetRemoteConfigManager(nullptr);
        server->Stop();
        Platform::CloudPlatform::Reset();
        documents.reset();
        VornFramework::CDNConfig::SetContentHost({});
        VornFramework::FirebaseConst::Reset();
        VornFramework::AssetDownloader::Reset();
        VornFramework::GameConfig::Instance().Clear();
        VornFramework::FirebaseUtil::Reset();
        VornFramework::MainLevelHooks::Reset();
        Vorn::NetworkUtil::SetReachabilityProbe({});
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(false);
        Vorn::WallClock::SetFixed(std::nullopt);
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Error);
        _log.reset();
        std::error_code ec;
        std::filesystem::remove_all(content, ec);
    }

    // Frames without game time passing, until done() or the wall-clock bound (loopback I/O).
    static bool Pump(const std::function<bool()>& done, double wallSeconds = 5.0)
    {
        return TestSupport::PumpFrames(done, wallSeconds);
    }

    // Game time passes in frames of dt seconds.
    static void StepSeconds(double seconds, float dt = 0.5f)
    {
        for (double passed = 0; passed < seconds - 1e-6; passed += dt)
            Engine::Application::Tick(dt);
    }

    void WriteContent(const std::string& relative, const std::string& text) const
    {
        auto file = content / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // The fault on the main host's path and on the fallback host's copy of it.
    void FaultOnBothHosts(Devserver::Fault fault) const
    {
        server->AddFault(fault);
        fault.path = "/fallback" + fault.path;
        server->AddFault(fault);
    }

    void Fail(const std::string& path, int status, int times = -1) const
    {
        Devserver::Fault fault;
        fault.path = path;
        fault.status = status;
        fault.times = times;
        server->AddFault(fault);
    }

    // The remote configuration serves these values from its next fetch.
    void SetRemoteValues(std::map<std::string, std::string> values)
    {
        remote->SetServerValues(std::move(values));
        Vorn::VornSDK::FetchAllRemote();
        Pump([] { return false; }, 0.05);
    }

    size_t Requests(const std::string& path) const { return server->CountRequests(path); }

    std::vector<std::string> Log() const { return _log->Texts(); }
    bool LogContains(const std::string& text) const { return _log->Contains(text); }

    std::filesystem::path content;
    std::unique_ptr<Devserver::ContentServer> server;
    std::string root;
    std::shared_ptr<Platform::ScriptedRemoteConfigService> remote;
    std::shared_ptr<CountingDocumentStore> documents;

private:
    std::optional<EngineTest::LogCapture> _log;
};
} // namespace ContentTest
