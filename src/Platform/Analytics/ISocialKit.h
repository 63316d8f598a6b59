#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Platform
{
// The social-network kit's app events.
class ISocialKit
{
public:
    virtual ~ISocialKit() = default;

    // onInitialized runs once the kit is up (possibly later, on another thread).
    virtual void Init(std::function<void()> onInitialized, std::function<void(bool)> onHideUnity) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserIDCollectionEnabled(bool enabled) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    // parameters: a JSON object or null.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const nlohmann::ordered_json* parameters) = 0;
    virtual void LogPurchase(float value, const std::string& currency,
                             const nlohmann::ordered_json* parameters) = 0;
};
} // namespace Platform
