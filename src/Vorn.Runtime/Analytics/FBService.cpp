/*
 * Starts the social kit once and passes app events, credit spends and purchases to it. The mutex
 * guards the start flag and the completion callback; the logging calls touch neither, but ask the
 * kit itself through ReadyKit and drop the call when it is not initialised.
 */
#include "Vorn.Runtime/Analytics/FBService.h"

#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Log/Log.h"

namespace Vorn
{
namespace
{
constexpr const char* Tag = "[FB]";
} // namespace

FBService& FBService::Instance()
{
    static FBService instance;
    return instance;
}

void FBService::StartService(std::function<void()> onInitComplete)
{
    {
        // The lock ends with this block, before Init: the completion lambda takes the same
        // non-recursive mutex, so a kit that completes inside Init would deadlock. Testing and
        // setting the flag under one lock lets a single concurrent caller through.
        std::lock_guard lock(_mutex);
        if (_started)
            return;
        _started = true;
        _onInitComplete = std::move(onInitComplete);
    }
    auto kit = AnalyticsPlatform::SocialKit();
    kit->Init(
        [this, kit]
        {
            kit->ActivateApp();
            kit->SetAdvertiserIDCollectionEnabled(true);
            kit->SetAutoLogAppEventsEnabled(false);
            // Copied under the lock but run outside it, so the callback may itself call IsStarted
            // or Reset. If Reset came first, with no new start, the copy is empty and nothing
            // runs.
            std::function<void()> callback;
            {
                std::lock_guard lock(_mutex);
                callback = _onInitComplete;
            }
            if (callback)
                callback();
        },
        [](bool) {});
}

bool FBService::IsStarted() const
{
    // True as soon as StartService has been called, which can be before the kit is up; IsReady
    // asks the kit.
    std::lock_guard lock(_mutex);
    return _started;
}

namespace
{
// The kit when it is up; null, with the error line, when it is not.
std::shared_ptr<Platform::ISocialKit> ReadyKit()
{
    auto kit = AnalyticsPlatform::SocialKit();
    if (kit->IsInitialized())
        return kit;
    Log::E("", "[FB] FB is not initialized, please call <FBService.StartService> first.");
    return nullptr;
}
} // namespace

bool FBService::IsReady()
{
    return ReadyKit() != nullptr;
}

void FBService::LogEvent(const std::string& eventName, std::optional<float> valueToSum, const EventData* data)
{
    auto kit = ReadyKit();
    if (!kit)
        return;
    Log::I("", "[FB] --- driver LogEvent: {0}", eventName);
    kit->LogAppEvent(eventName, valueToSum, data);
}

void FBService::LogSpendCredits(float valueToSum, const std::string& contentId,
                                const std::string& contentType)
{
    auto kit = ReadyKit();
    if (!kit)
        return;
    Log::I("", "{0} --- driver LogSpendCredits: {1}", Tag, valueToSum);
    EventData parameters = EventData::object();
    parameters["fb_content_id"] = contentId;
    parameters["fb_content_type"] = contentType;
    kit->LogAppEvent("fb_mobile_spent_credits", valueToSum, &parameters);
}

void FBService::LogPurchase(float valueToSum, const std::string& currency, const EventData* data)
{
    auto kit = ReadyKit();
    if (!kit)
        return;
    Log::I("", "{0} --- driver LogPurchase: {1}", Tag, valueToSum);
    kit->LogPurchase(valueToSum, currency, data);
}

void FBService::Reset()
{
    // The kit is not shut down here, so IsReady may still hold; the next StartService calls Init
    // again.
    std::lock_guard lock(_mutex);
    _started = false;
    _onInitComplete = nullptr;
}
} // namespace Vorn
