/*
 * Gives the ad adapter tests a repeatable world: simulated services, a clock that moves only when
 * told to, and an observer that keeps what the adapter reports. Step moves the wall clock and then
 * ticks the engine, and the simulated answers arrive during those ticks. A test therefore makes a
 * call, steps some frames and reads the recorded entries or the service's call list. Much of the
 * state is static to the engine, so TearDown has to undo what SetUp installs.
 */
#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Platform/Ads/SimulatedBidNetwork.h"
#include "Platform/Ads/SimulatedMediationService.h"
#include "Support/LogCapture.h"
#include "Vorn.Ads/IAdEventObserver.h"
#include "Vorn.Runtime/Utils/NetworkUtil.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace MaxAdTest
{
// Every record the adapter hands over, in order, with the thread it came on.
class RecordingObserver : public Vorn::Ads::IAdEventObserver
{
public:
    // The event data is copied into JSON on arrival, so an entry stays readable after its event
    // object is gone.
    struct Entry
    {
        std::string name;
        nlohmann::ordered_json data;
        std::thread::id thread;
    };
    std::vector<Entry> entries;

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Entry& e : entries)
            names.push_back(e.name);
        return names;
    }
    int Count(const std::string& name) const
    {
        return static_cast<int>(
            std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; }));
    }
    // Returns null if no such event came. The pointer goes into the entries vector, so it may
    // dangle once another event is recorded.
    const Entry* Last(const std::string& name) const
    {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->name == name)
                return &*it;
        return nullptr;
    }

// Writes one override for each event type. Each type's data must convert to ordered_json, and an
// event added to the interface needs its own line below.
#define VORN_RECORD(Op, Type)                                                                                \
    void Op(Vorn::Ads::AdEventPtr<Vorn::Ads::Type> e) override                                               \
    {                                                                                                        \
        entries.push_back({e->EventName(), nlohmann::ordered_json(*e->Data()), std::this_thread::get_id()}); \
    }
    VORN_RECORD(OnEventBadsLoad, BadsLoadEvent)
    VORN_RECORD(OnEventBadsLoaded, BadsLoadedEvent)
    VORN_RECORD(OnEventBadsFailed, BadsFailedEvent)
    VORN_RECORD(OnEventBadsImp, BadsImpEvent)
    VORN_RECORD(OnEventBadsHide, BadsHideEvent)
    VORN_RECORD(OnEventBadsClick, BadsClickEvent)
    VORN_RECORD(OnEventBadsPaid, BadsPaidEvent)
    VORN_RECORD(OnEventIadsLoad, IadsLoadEvent)
    VORN_RECORD(OnEventIadsLoaded, IadsLoadedEvent)
    VORN_RECORD(OnEventIadsFailed, IadsFailedEvent)
    VORN_RECORD(OnEventIadsImp, IadsImpEvent)
    VORN_RECORD(OnEventIadsClick, IadsClickEvent)
    VORN_RECORD(OnEventIadsClose, IadsCloseEvent)
    VORN_RECORD(OnEventIadsPaid, IadsPaidEvent)
    VORN_RECORD(OnEventRadsLoad, RadsLoadEvent)
    VORN_RECORD(OnEventRadsLoaded, RadsLoadedEvent)
    VORN_RECORD(OnEventRadsFailed, RadsFailedEvent)
    VORN_RECORD(OnEventRadsImp, RadsImpEvent)
    VORN_RECORD(OnEventRadsClick, RadsClickEvent)
    VORN_RECORD(OnEventRadsClose, RadsCloseEvent)
    VORN_RECORD(OnEventRadsRewarded, RadsRewardedEvent)
    VORN_RECORD(OnEventRadsPaid, RadsPaidEvent)
#undef VORN_RECORD
};

// A clean engine on a stepped clock (frames of 1/60 s, real time following them), a pinned wall
// clock, the network up, and the simulated mediation service with instant answers on the
// frame after each call.
class MaxAdFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(true);
        // A fixed start in milliseconds; from here the wall clock moves only through Step.
        Vorn::WallClock::SetFixed(1'700'000'000'000);
        // The probe reads the flag at each call, so a test can go offline or come back halfway
        // through. It captures this fixture, so it must be removed before the fixture is
        // destroyed.
        Vorn::NetworkUtil::SetReachabilityProbe([this] { return online; });
        mediation = std::make_shared<Platform::SimulatedMediationService>();
        bids = std::make_shared<Platform::SimulatedBidNetwork>(
            Platform::BidSimulation{1.0, 0.0, 300.0, 2.5, 204, "no bid"});
    }
    void TearDown() override
    {
        // The engine is reset first, while the probe and the manual clocks are still in place.
        Engine::Application::Reset();
        Vorn::NetworkUtil::SetReachabilityProbe(nullptr);
        Vorn::WallClock::SetFixed(std::nullopt);
        Engine::Time::SetManualRealtime(false);
        Engine::Debug::SetEchoToStderr(true);
    }

    // Frames of dt seconds; the wall clock moves with them (in whole milliseconds, without drift).
    void Step(int frames = 1, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < frames; ++i)
        {
            _wallSeconds += dt;
            // Rounds the running total, not each frame. At 1/60 s the targets are 16, 33 and 50
            // ms, giving steps of 16, 17 and 17; cutting each frame to 16 ms would lose time.
            const auto target = static_cast<int64_t>(_wallSeconds * 1000.0);
            // The wall clock moves before the tick, so code run in this frame already sees the new
            // time.
            Vorn::WallClock::Advance(target - _wallAdvanced);
            _wallAdvanced = target;
            Engine::Application::Tick(dt);
        }
    }
    // Rounds to the nearest frame: 1.1 s becomes 66 frames.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Matches the whole recorded text, arguments included, as in "LoadBanner banner-unit".
    int CallCount(const std::string& call) const
    {
        const auto& calls = mediation->Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    bool online = true;
    double _wallSeconds = 0.0;
    int64_t _wallAdvanced = 0;
    RecordingObserver observer;
    // Held by shared pointer, so a test can put in a new service before it builds its next
    // adapter.
    std::shared_ptr<Platform::SimulatedMediationService> mediation;
    std::shared_ptr<Platform::SimulatedBidNetwork> bids;
};
} // namespace MaxAdTest
