#pragma once

#include "Platform/Ads/IBidNetwork.h"
#include "Platform/Ads/MediationSettings.h"
#include "Platform/Ads/SimulationScheduler.h"

#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Platform
{
// The first pre-bidding network in-process: each started request is answered after the
// settings' latency, on the main thread, with a bid that expires after the settings' time to
// live or with the settings' error. Scripted answers come first. Also the tests' double.
class SimulatedBidNetwork : public IBidNetwork
{
public:
    explicit SimulatedBidNetwork(BidSimulation settings = {}, uint32_t seed = 1);
    ~SimulatedBidNetwork() override;

    void Initialize(const std::string& appId) override;
    void SetMediationPartner(const std::string& partner) override;
    void SetTestMode(bool on) override;
    void SetLogging(bool on) override;
    std::shared_ptr<IBidRequest> CreateRequest(BidSize size, const std::string& slotId) override;

    // The next answer: a bid (with its time to live) or an error.
    struct Answer
    {
        bool bid = true;
        double ttlSeconds = 300.0;
        BidError error;
    };
    void ScriptAnswer(Answer answer);

    struct RequestRecord
    {
        BidSize size;
        std::string slotId;
        bool released = false;
    };
    // Every started request, oldest first.
    const std::vector<RequestRecord>& Requests() const { return _requests; }
    const std::string& AppId() const { return _appId; }
    const std::string& Partner() const { return _partner; }
    bool TestMode() const { return _testMode; }
    bool Logging() const { return _logging; }

    class Request;

private:
    friend class Request;
    void StartRequest(const std::shared_ptr<Request>& request);

    BidSimulation _settings;
    std::mt19937 _random;
    SimulationScheduler _scheduler;
    std::deque<Answer> _script;
    std::vector<RequestRecord> _requests;
    std::string _appId;
    std::string _partner;
    bool _testMode = false;
    bool _logging = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// The second pre-bidding network: it keeps the store page it was told.
class LocalAppInfoNetwork : public IAppInfoNetwork
{
public:
    void SetApplicationStoreUrl(const std::string& storeUrl) override;
    const std::string& StoreUrl() const { return _storeUrl; }

private:
    std::string _storeUrl;
};
} // namespace Platform
