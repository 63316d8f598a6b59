#pragma once

#include "Platform/Analytics/CallRecorder.h"
#include "Platform/Analytics/CallbackWorker.h"
#include "Platform/Analytics/EAnswerMode.h"
#include "Platform/Analytics/ISocialKit.h"

#include <atomic>

namespace Platform
{
// Test double of the social-network kit: records every call; its start completes as the answer
// mode says (Held waits for CompleteInit, Never never starts).
class RecordingSocialKit : public ISocialKit
{
public:
    explicit RecordingSocialKit(CallRecorderPtr recorder = std::make_shared<CallRecorder>())
        : _recorder(std::move(recorder))
    {
    }

    void Init(std::function<void()> onInitialized, std::function<void(bool)> onHideUnity) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override { _recorder->Record("social", "ActivateApp"); }
    void SetAdvertiserIDCollectionEnabled(bool enabled) override
    {
        _recorder->Record("social", "SetAdvertiserIDCollectionEnabled", {{"enabled", enabled}});
    }
    void SetAutoLogAppEventsEnabled(bool enabled) override
    {
        _recorder->Record("social", "SetAutoLogAppEventsEnabled", {{"enabled", enabled}});
    }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const nlohmann::ordered_json* parameters) override;
    void LogPurchase(float value, const std::string& currency,
                     const nlohmann::ordered_json* parameters) override;

    void SetInitMode(EAnswerMode mode) { _mode = mode; }
    // Completes a held start.
    void CompleteInit();

    CallRecorder& Recorder() { return *_recorder; }

private:
    CallRecorderPtr _recorder;
    std::atomic<EAnswerMode> _mode = EAnswerMode::Immediate;
    std::atomic<bool> _initialized = false;
    std::mutex _mutex;
    std::function<void()> _onInitialized;
    // Last member: its thread ends before the rest goes away.
    CallbackWorker _worker;
};
} // namespace Platform
