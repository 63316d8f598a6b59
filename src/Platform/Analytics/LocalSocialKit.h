/*
 * Declares a social kit whose only state is its report file and a ready flag, which Init sets and
 * IsInitialized reads.
 */
#pragma once

#include "Platform/Analytics/ISocialKit.h"
#include "Platform/Analytics/JsonLinesFile.h"

#include <atomic>
#include <filesystem>

namespace Platform
{
// Desktop social-network kit: starts at once; app events and purchases are lines of
// "social_kit.jsonl".
class LocalSocialKit : public ISocialKit
{
public:
    explicit LocalSocialKit(const std::filesystem::path& folder);

    // Calls onInitialized, if given, before returning; onHideUnity is accepted but never called.
    void Init(std::function<void()> onInitialized, std::function<void(bool)> onHideUnity) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override;
    void SetAdvertiserIDCollectionEnabled(bool enabled) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const nlohmann::ordered_json* parameters) override;
    void LogPurchase(float value, const std::string& currency,
                     const nlohmann::ordered_json* parameters) override;

private:
    JsonLinesFile _file;
    // Atomic, so IsInitialized can be asked from another thread than the one running Init without
    // a lock.
    std::atomic<bool> _initialized = false;
};
} // namespace Platform
