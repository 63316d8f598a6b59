#pragma once

#include "Platform/Ads/BidTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform
{
// One bid request of the first pre-bidding network: answered once, later, on the main thread.
class IBidRequest
{
public:
    virtual ~IBidRequest() = default;
    virtual void SetListener(std::function<void(const BidResponse&)> onSuccess,
                             std::function<void(const BidError&)> onFailure) = 0;
    virtual void Start() = 0;
    // Stops the request's fetching: no answer comes after this.
    virtual void Release() = 0;
};

// The first pre-bidding network: asked for a bid of its own before the mediation service loads.
class IBidNetwork
{
public:
    virtual ~IBidNetwork() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetMediationPartner(const std::string& partner) = 0;
    virtual void SetTestMode(bool on) = 0;
    virtual void SetLogging(bool on) = 0;
    virtual std::shared_ptr<IBidRequest> CreateRequest(BidSize size, const std::string& slotId) = 0;
};

// The second pre-bidding network: it only wants to know the app's store page.
class IAppInfoNetwork
{
public:
    virtual ~IAppInfoNetwork() = default;
    // storeUrl is an absolute address.
    virtual void SetApplicationStoreUrl(const std::string& storeUrl) = 0;
};
} // namespace Platform
