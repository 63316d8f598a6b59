/*
 * Asks the bidding network for a bid per ad format and hands the result to the mediation service
 * as a local extra parameter of that format's ad unit. The three public PreLoad methods share one
 * private PreLoad, which works on a FormatBid holding the format's ids, size, log lines, request
 * and bid state. Answers come back through the relay to OnBid or OnBidFailed on the main thread. A
 * bid that has not expired is kept, so repeated calls do not ask again. The second class only
 * passes the store address on to its network.
 */
#include "Vorn.Ads.Max/MaxAmazonPreLoader.h"

#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Net/UrlRules.h"
#include "Platform/Ads/IBidNetwork.h"
#include "Platform/Ads/IMediationService.h"

#include <fmt/format.h>

namespace Vorn::Ads::Max
{
namespace
{
// The name under which the first network knows the mediation service as its partner.
constexpr const char* kMediationPartner = "MAX";
// A bid and an error travel under separate keys, so setting one does not overwrite the other.
constexpr const char* kResponseParameter = "amazon_ad_response";
constexpr const char* kErrorParameter = "amazon_ad_error";

const char* Flag(bool value)
{
    return value ? "True" : "False";
}
} // namespace

// Each FormatBid is filled in the order format, slot id, unit id, size, then the start, success
// and failure log lines. The slot id goes to the bidding network, the unit id to the mediation
// service. Without a network the constructor only logs, and later preloads ask for nothing.
MaxAmazonPreLoader::MaxAmazonPreLoader(const std::string& appId, const std::string& bannerSlotId,
                                       const std::string& interstitialSlotId,
                                       const std::string& rewardedSlotId, bool isDebug,
                                       const std::string& bannerUnitId, const std::string& interstitialUnitId,
                                       const std::string& rewardedUnitId,
                                       std::shared_ptr<Platform::IBidNetwork> network,
                                       std::shared_ptr<Platform::IMediationService> mediation)
    : _network(std::move(network)),
      _mediation(std::move(mediation)), _banner{Platform::EAdFormat::Banner,
                                                bannerSlotId,
                                                bannerUnitId,
                                                BannerSize,
                                                "--- Amazon banner start load ---",
                                                "--- Amazon Banner Load Success ---",
                                                "--- Amazon Banner Load Fail: [{0}] {1}"},
      _interstitial{Platform::EAdFormat::Interstitial,
                    interstitialSlotId,
                    interstitialUnitId,
                    VideoSize,
                    "--- Amazon INTER start load ---",
                    "--- Amazon INTER Load Success ---",
                    "--- Amazon INTER Load Fail: [{0}] {1}"},
      _rewarded{Platform::EAdFormat::Rewarded,
                rewardedSlotId,
                rewardedUnitId,
                VideoSize,
                "--- Amazon Reward start load ---",
                "--- Amazon Reward Load Success ---",
                "--- Amazon Reward Load Fail: [{0}] {1}"}
{
    if (_network)
    {
        _network->Initialize(appId);
        _network->SetMediationPartner(kMediationPartner);
    }
    Engine::Debug::Log(
        fmt::format("[Ads] --- Amazon init start isDebug:{0},    AmazonID:{1}", Flag(isDebug), appId));
    if (_network)
    {
        _network->SetTestMode(isDebug);
        _network->SetLogging(isDebug);
    }
}

MaxAmazonPreLoader::~MaxAmazonPreLoader()
{
    // The loop goes over pointers so that it works on the members themselves, not copies. A format
    // that was never asked for has no request to release.
    for (FormatBid* bid : {&_banner, &_interstitial, &_rewarded})
        if (bid->request)
            bid->request->Release();
}

void MaxAmazonPreLoader::PreLoadBanner()
{
    PreLoad(_banner);
}

void MaxAmazonPreLoader::PreLoadInterstitial()
{
    PreLoad(_interstitial);
}

void MaxAmazonPreLoader::PreLoadRewarded()
{
    PreLoad(_rewarded);
}

// Keeps a valid bid, withdraws an expired one, and otherwise sends a new request. The expired bid
// is withdrawn before the network is checked, so it leaves the unit even when no new request can
// follow.
void MaxAmazonPreLoader::PreLoad(FormatBid& bid)
{
    if (bid.success)
    {
        // The comparison is strict: with expiresAt at 100 the bid still counts at 99.9, but at
        // exactly 100 it is replaced.
        if (Engine::Time::UnscaledTime() < bid.expiresAt)
            return;
        // A bid past its expiry would be refused or, worse, billed wrongly: it leaves the unit
        // and the format is asked again.
        bid.success = false;
        // The empty std::monostate value takes the place of the old response under the same key.
        if (_mediation)
            _mediation->SetLocalExtraParameter(bid.format, bid.unitId, kResponseParameter, std::monostate{});
    }
    if (!_network)
        return;
    Engine::Debug::Log(bid.startLine);
    if (bid.format == Platform::EAdFormat::Banner && bid.request)
        bid.request->Release();
    bid.request = _network->CreateRequest({bid.size.width, bid.size.height}, bid.slotId);
    // Points at one of the three member bids, so it stays valid as long as this object; the relay
    // drops answers that arrive after that.
    FormatBid* target = &bid;
    bid.request->SetListener(_relay.Wrap<Platform::BidResponse>([this, target](const Platform::BidResponse& r)
                                                                { OnBid(*target, r); }),
                             _relay.Wrap<Platform::BidError>([this, target](const Platform::BidError& e)
                                                             { OnBidFailed(*target, e); }));
    // Started only after both listeners are set, so an early answer is not missed.
    bid.request->Start();
}

void MaxAmazonPreLoader::OnBid(FormatBid& bid, const Platform::BidResponse& response)
{
    Engine::Debug::Log(bid.successLine);
    if (_mediation)
        _mediation->SetLocalExtraParameter(bid.format, bid.unitId, kResponseParameter, response);
    // From here on PreLoad returns early for this format until expiresAt is reached.
    bid.success = true;
    bid.expiresAt = response.expiresAt;
}

// Leaves success and expiresAt alone: if no bid has been won, the next PreLoad call asks again.
// Nothing is retried from here.
void MaxAmazonPreLoader::OnBidFailed(FormatBid& bid, const Platform::BidError& error)
{
    // The failure line differs by format and is known only at run time, which is why fmt::runtime
    // is needed. A code of 3 with the message "no fill" turns "[{0}] {1}" into "[3] no fill".
    Engine::Debug::Log(fmt::format(fmt::runtime(bid.failureLine), error.code, error.message));
    if (_mediation)
        _mediation->SetLocalExtraParameter(bid.format, bid.unitId, kErrorParameter, error);
}

// All the work is done on construction and the address is not kept. It must both contain "://" and
// yield a host; otherwise a warning is logged and the network is left untouched.
MaxPubmaticPreLoader::MaxPubmaticPreLoader(const std::string& storeUrl,
                                           const std::shared_ptr<Platform::IAppInfoNetwork>& network)
{
    // Only an absolute address describes a store page; anything else counts as missing.
    const bool absolute =
        storeUrl.find("://") != std::string::npos && !Engine::UrlRules::Host(storeUrl).empty();
    if (!absolute)
    {
        Engine::Debug::LogWarning("[Ads][Pubmatic] storeUrl is Empty, will not initial Pubmatic SDK !!!");
        return;
    }
    if (network)
        network->SetApplicationStoreUrl(storeUrl);
}
} // namespace Vorn::Ads::Max
