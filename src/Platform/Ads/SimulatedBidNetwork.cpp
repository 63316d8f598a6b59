/*
 * Answers bid requests inside the process. A request gets its listener, and its start adds a
 * record and schedules the answer after the configured latency. The answer itself is fixed at the
 * start, from the script or else from a seeded draw, while the listener and the released flag are
 * looked at only when it falls due.
 */
#include "Platform/Ads/SimulatedBidNetwork.h"

#include "Engine/Core/Time.h"
#include "Engine/Debug.h"

namespace Platform
{
// Can outlive the network it refers to. The weak pointer expires with the network, so it must be
// checked before the reference is used.
class SimulatedBidNetwork::Request : public IBidRequest, public std::enable_shared_from_this<Request>
{
public:
    Request(SimulatedBidNetwork& network, BidSize size, std::string slotId)
        : network(network), alive(network._alive), size(size), slotId(std::move(slotId))
    {
    }

    void SetListener(std::function<void(const BidResponse&)> success,
                     std::function<void(const BidError&)> failure) override
    {
        onSuccess = std::move(success);
        onFailure = std::move(failure);
    }
    void Start() override
    {
        // A second start, or one after release, does nothing, so a request gets at most one record
        // and one answer.
        if (!alive.expired() && !started && !released)
        {
            started = true;
            network.StartRequest(shared_from_this());
        }
    }
    void Release() override
    {
        // The request's own flag is what stops a pending answer; the copy in the record exists
        // only once the request has started.
        released = true;
        if (!alive.expired() && recordIndex >= 0)
            network._requests[static_cast<size_t>(recordIndex)].released = true;
    }

    SimulatedBidNetwork& network;
    std::weak_ptr<int> alive;
    BidSize size;
    std::string slotId;
    std::function<void(const BidResponse&)> onSuccess;
    std::function<void(const BidError&)> onFailure;
    bool started = false;
    bool released = false;
    // An index, because growing the vector may move the records; -1 until the start.
    int recordIndex = -1;
};

SimulatedBidNetwork::SimulatedBidNetwork(BidSimulation settings, uint32_t seed)
    : _settings(std::move(settings)), _random(seed)
{
}

SimulatedBidNetwork::~SimulatedBidNetwork() = default;

void SimulatedBidNetwork::Initialize(const std::string& appId)
{
    _appId = appId;
}

void SimulatedBidNetwork::SetMediationPartner(const std::string& partner)
{
    _partner = partner;
}

void SimulatedBidNetwork::SetTestMode(bool on)
{
    // Only stored for TestMode(); the answers do not depend on it.
    _testMode = on;
}

void SimulatedBidNetwork::SetLogging(bool on)
{
    _logging = on;
}

std::shared_ptr<IBidRequest> SimulatedBidNetwork::CreateRequest(BidSize size, const std::string& slotId)
{
    return std::make_shared<Request>(*this, size, slotId);
}

void SimulatedBidNetwork::ScriptAnswer(Answer answer)
{
    _script.push_back(std::move(answer));
}

void SimulatedBidNetwork::StartRequest(const std::shared_ptr<Request>& request)
{
    // Taken before the push, when the size equals the index the new record will get.
    request->recordIndex = static_cast<int>(_requests.size());
    _requests.push_back({request->size, request->slotId, false});
    Answer answer;
    if (!_script.empty())
    {
        // A scripted answer makes no draw, so it leaves the random sequence where it was.
        answer = std::move(_script.front());
        _script.pop_front();
    }
    else
    {
        // Top 24 bits of one draw: the same on every standard library.
        const double roll = static_cast<double>(_random() >> 8) / 16777216.0;
        // The roll is at least 0 and below 1, so a rate of 1.0 fills every time and 0.0 never
        // does.
        answer.bid = roll < _settings.fillRate;
        answer.ttlSeconds = _settings.ttlSeconds;
        answer.error = {_settings.errorCode, _settings.errorMessage};
    }
    if (_logging)
        Engine::Debug::Log("[AdSim] bid request " + request->slotId);
    const double price = _settings.pricePoint;
    // The callback shares ownership of the request, so the caller may drop its pointer while
    // waiting. Scripted answers wait for the same latency and carry the same price.
    _scheduler.Schedule(_settings.latencySeconds,
                        [request, answer, price]
                        {
                            if (request->released)
                                return;
                            // The time to live counts from delivery, not from the start: a bid
                            // delivered at 10 s with 300 s to live expires at 310 s. A bid without
                            // a success listener is dropped and does not reach the failure
                            // listener.
                            if (answer.bid && request->onSuccess)
                                request->onSuccess({request->slotId, request->size,
                                                    "sim-bid-" + request->slotId, price,
                                                    Engine::Time::UnscaledTime() + answer.ttlSeconds});
                            else if (!answer.bid && request->onFailure)
                                request->onFailure(answer.error);
                        });
}

void LocalAppInfoNetwork::SetApplicationStoreUrl(const std::string& storeUrl)
{
    _storeUrl = storeUrl;
    Engine::Debug::Log("[AdSim] store page of the app: " + storeUrl);
}
} // namespace Platform
