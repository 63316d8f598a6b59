#pragma once

#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Platform/RemoteConfig/ScriptedRemoteConfigService.h"
#include "Support/LogCapture.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigPlatform.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <gtest/gtest.h>
#include <memory>

namespace VornTest
{
// 2024-01-05 09:30:00 UTC.
constexpr int64_t kRemoteStartMs = 1704447000LL * 1000;

// An empty preference store, the scripted remote configuration service as the default
// instance, the clock pinned and every SDK log line captured.
class RemoteConfigFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        _previousLevel = Vorn::Log::GetLogLevel();
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
        Vorn::WallClock::SetFixed(kRemoteStartMs);
        Engine::MainThreadQueue::Clear();
        Prefs().DeleteAll();
        Prefs().Flush();
        service = std::make_shared<Platform::ScriptedRemoteConfigService>();
        Vorn::RemoteConfigPlatform::SetService(service);
    }

    void TearDown() override
    {
        service->SetAnswerOnWorkerThread(false);
        Engine::MainThreadQueue::Clear();
        Vorn::RemoteConfigPlatform::Reset();
        Vorn::WallClock::SetFixed(std::nullopt);
        Vorn::Log::SetLogLevel(_previousLevel);
    }

    static Engine::PreferenceStore& Prefs() { return Engine::PreferenceStore::Default(); }

    // The frame loop's drains: each runs what earlier frames posted.
    static void Frames(int count = 8)
    {
        for (int i = 0; i < count; ++i)
            Engine::MainThreadQueue::Drain();
    }

    std::shared_ptr<Platform::ScriptedRemoteConfigService> service;
    EngineTest::LogCapture log;

private:
    Vorn::LogLevel _previousLevel = Vorn::LogLevel::Error;
};
} // namespace VornTest
