/*
 * Hands out the process's three ad services, each from its own slot that pairs an interface with
 * the desktop class used by default. The getters and setters pass straight through to the slot.
 * The two simulated defaults read the settings file as they are constructed, so the first use
 * after a reset reads it afresh.
 */
#include "Platform/Ads/AdsPlatform.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/PersistentData.h"
#include "Platform/Ads/SimulatedBidNetwork.h"
#include "Platform/Ads/SimulatedMediationService.h"
#include "Platform/Ads/TestAdScreen.h"
#include "Platform/Settings/ServiceSlot.h"

namespace Platform
{
namespace
{
MediationSettings FileSettings()
{
    return MediationSettings::LoadFile(Engine::PersistentData::Combine(MediationSettings::FileName));
}
} // namespace

class LocalMediationService : public SimulatedMediationService
{
public:
    LocalMediationService() : SimulatedMediationService(FileSettings(), std::make_unique<TestAdScreen>()) {}
};

class LocalBidNetwork : public SimulatedBidNetwork
{
public:
    // Delegates so that one read of the file supplies both the bid settings and the seed.
    LocalBidNetwork() : LocalBidNetwork(FileSettings()) {}

private:
    explicit LocalBidNetwork(const MediationSettings& settings)
        : SimulatedBidNetwork(settings.bid, settings.seed)
    {
    }
};

namespace
{
// The slot is a local static, built on the first call, so it does not depend on the order in which
// globals are initialised.
ServiceSlot<IMediationService, LocalMediationService>& MediationSlot()
{
    static ServiceSlot<IMediationService, LocalMediationService> slot;
    return slot;
}

ServiceSlot<IBidNetwork, LocalBidNetwork>& BidSlot()
{
    static ServiceSlot<IBidNetwork, LocalBidNetwork> slot;
    return slot;
}

ServiceSlot<IAppInfoNetwork, LocalAppInfoNetwork>& AppInfoSlot()
{
    static ServiceSlot<IAppInfoNetwork, LocalAppInfoNetwork> slot;
    return slot;
}
} // namespace

std::shared_ptr<IMediationService> AdsPlatform::Mediation()
{
    return MediationSlot().Get();
}

void AdsPlatform::SetMediation(std::shared_ptr<IMediationService> service)
{
    MediationSlot().Set(std::move(service));
}

std::shared_ptr<IBidNetwork> AdsPlatform::BidNetwork()
{
    return BidSlot().Get();
}

void AdsPlatform::SetBidNetwork(std::shared_ptr<IBidNetwork> network)
{
    BidSlot().Set(std::move(network));
}

std::shared_ptr<IAppInfoNetwork> AdsPlatform::AppInfoNetwork()
{
    return AppInfoSlot().Get();
}

void AdsPlatform::SetAppInfoNetwork(std::shared_ptr<IAppInfoNetwork> network)
{
    AppInfoSlot().Set(std::move(network));
}

float AdsPlatform::AdaptiveBannerHeightPixels()
{
    std::shared_ptr<IMediationService> mediation = Mediation();
    // At a density of 320 there are 2 pixels per point: a 1080 pixel screen asks for 540 points,
    // and an answer of 50 points returns 100 pixels.
    const float pixelsPerPoint = mediation->ScreenDensity() / 160.0f;
    if (pixelsPerPoint <= 0.0f)
        return 0.0f;
    const float widthPoints = Engine::Application::ScreenSize().x / pixelsPerPoint;
    return mediation->GetAdaptiveBannerHeight(widthPoints) * pixelsPerPoint;
}

// A caller that still holds a service from before keeps that old one alive.
void AdsPlatform::Reset()
{
    SetMediation(nullptr);
    SetBidNetwork(nullptr);
    SetAppInfoNetwork(nullptr);
}
} // namespace Platform
