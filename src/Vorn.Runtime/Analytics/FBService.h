#pragma once

#include "Vorn.Runtime/Analytics/EventData.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace Vorn
{
// Starts the social-network kit and forwards app events, credit spends and purchases to it.
class FBService
{
public:
    static FBService& Instance();

    // Only the first call acts; onInitComplete runs once the kit is up.
    void StartService(std::function<void()> onInitComplete);
    bool IsStarted() const;

    // The kit reports itself initialised; otherwise an error line and false.
    static bool IsReady();
    static void LogEvent(const std::string& eventName, std::optional<float> valueToSum,
                         const EventData* data);
    static void LogSpendCredits(float valueToSum, const std::string& contentId,
                                const std::string& contentType);
    static void LogPurchase(float valueToSum, const std::string& currency, const EventData* data);

    // Forgets the start (tests, a new session).
    void Reset();

private:
    FBService() = default;

    mutable std::mutex _mutex;
    bool _started = false;
    std::function<void()> _onInitComplete;
};
} // namespace Vorn
