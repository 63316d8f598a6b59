#pragma once

#include "Vorn.Runtime/Analytics/IEventDriver.h"
#include "Vorn.Runtime/Analytics/MidWarePropertyDelayedAction.h"
#include "Vorn.Runtime/Analytics/VornEventBuffer.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Vorn
{
// One analytics service's driver. Until the hub triggers it (its service has started) it keeps
// identifier reports, free user properties and events; the trigger delivers them in that order
// and from then on everything is delivered at once.
//
// All state sits under one lock, and one thread at a time delivers: whoever adds to a ready
// driver while another thread is delivering leaves the item in the buffer for that thread. So an
// event added on another thread during the flush is neither stranded nor delivered ahead of older
// ones, and delivery never runs under the lock (a service that reports back into the hub does not
// deadlock). What a delivery throws is logged and the next item follows.
class AbstractEventDriver : public IEventDriver, public IPropertyCollector
{
public:
    static constexpr std::size_t DefaultBufferCapacity = 10000;

    explicit AbstractEventDriver(std::string name, std::size_t bufferCapacity = DefaultBufferCapacity);

    void TriggerFlush() override;
    void AddEvent(TrackingEventPtr trackingEvent) override;
    void AddProperty(const std::string& key, const std::string& value) override;

    bool IsReady() const;
    // Delivers everything waiting: identifiers, then free properties, then events in arrival order.
    void FlushAll();

    void SetUid(const std::string& uid);
    void SetDeviceId(const std::string& deviceId);
    void SetAdjustId(const std::string& adjustId);
    void SetGoogleAdId(const std::string& googleAdId);
    void SetAndroidId(const std::string& androidId);
    void SetIDFV(const std::string& idfv);
    void SetIDFA(const std::string& idfa);

    // The cap of the event buffer and of the property map (oldest dropped first).
    void SetBufferCapacity(std::size_t capacity);
    uint64_t DroppedCount() const;
    const std::string& Name() const { return _name; }

protected:
    virtual void FlushTrackingEvent(const ITrackingEvent& trackingEvent) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void ReportUid(const std::string& uid) = 0;
    virtual void ReportDeviceId(const std::string& deviceId) = 0;
    virtual void ReportAdjustId(const std::string& adjustId) = 0;
    virtual void ReportGoogleAdId(const std::string& googleAdId) = 0;
    virtual void ReportAndroidId(const std::string& androidId) = 0;
    virtual void ReportIDFV(const std::string& idfv) = 0;
    virtual void ReportIDFA(const std::string& idfa) = 0;

private:
    void AddIdentifier(const char* key, const std::string& value,
                       void (AbstractEventDriver::*report)(const std::string&));
    // Takes the delivery turn when nobody holds it; called with the lock held.
    bool ClaimDelivery();
    void Deliver(bool isFlush);
    void NoteDrop(const std::string& what, uint64_t count);

    const std::string _name;
    mutable std::mutex _mutex;
    VornEventBuffer<TrackingEventPtr> _eventBuffer;
    // Insertion order, a later value replacing the earlier one in place.
    std::vector<std::pair<std::string, std::string>> _userPropertyMap;
    std::vector<MidWarePropertyDelayedAction> _predefinedPropertyDelayedActions;
    bool _isDriverReady = false;
    bool _delivering = false;
    uint64_t _dropped = 0;
};
} // namespace Vorn
