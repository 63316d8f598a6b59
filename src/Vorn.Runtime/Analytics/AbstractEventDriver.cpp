/*
 * Queues identifiers, user properties and events for one analytics service and delivers them
 * through the subclass's virtual methods. The Add methods change the queues under the lock, then
 * deliver only if the driver is ready and they win the delivery turn. The winner runs Deliver,
 * which empties the queues in rounds, calls the service with the lock released and gives the turn
 * back once nothing is left. TriggerFlush makes the driver ready; FlushAll drains the queues
 * without doing so.
 */
#include "Vorn.Runtime/Analytics/AbstractEventDriver.h"

#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Vorn.Runtime/Log/Log.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace Vorn
{
namespace
{
constexpr const char* Tag = "[YOT][VA]";

// A failing service must not stop the others' deliveries nor escape into the caller.
template <class F> void Guarded(const std::string& driver, const std::string& what, F&& deliver)
{
    // An exception that got past here would leave Deliver with _delivering still true, and no
    // later call could take the turn again.
    try
    {
        deliver();
    }
    catch (const std::exception& e)
    {
        Log::E("", "{0} --- {1} driver failed on {2}: {3}", Tag, driver, what, e.what());
    }
    catch (...)
    {
        Log::E("", "{0} --- {1} driver failed on {2}", Tag, driver, what);
    }
}
} // namespace

// The name is const and set once here, so Deliver and NoteDrop read it without the lock.
AbstractEventDriver::AbstractEventDriver(std::string name, std::size_t bufferCapacity)
    : _name(std::move(name)), _eventBuffer(bufferCapacity)
{
}

bool AbstractEventDriver::IsReady() const
{
    std::lock_guard lock(_mutex);
    return _isDriverReady;
}

void AbstractEventDriver::SetBufferCapacity(std::size_t capacity)
{
    std::lock_guard lock(_mutex);
    _eventBuffer.SetCapacity(capacity);
}

uint64_t AbstractEventDriver::DroppedCount() const
{
    std::lock_guard lock(_mutex);
    return _dropped;
}

bool AbstractEventDriver::ClaimDelivery()
{
    // Whoever gets true must call Deliver, the only place that clears the flag.
    if (_delivering)
        return false;
    _delivering = true;
    return true;
}

void AbstractEventDriver::TriggerFlush()
{
    {
        std::lock_guard lock(_mutex);
        // Set before the claim, so the driver becomes ready even when another thread holds the
        // turn. That thread then drains what is waiting, and this call returns without waiting for
        // it.
        _isDriverReady = true;
        if (!ClaimDelivery())
            return;
    }
    // Called after the lock's scope has ended, because Deliver takes the same non-recursive mutex.
    Deliver(true);
}

void AbstractEventDriver::FlushAll()
{
    {
        // Readiness is neither checked nor changed: before the trigger this empties the queues
        // once, and items added after that wait again.
        std::lock_guard lock(_mutex);
        if (!ClaimDelivery())
            return;
    }
    Deliver(true);
}

void AbstractEventDriver::AddEvent(TrackingEventPtr trackingEvent)
{
    if (!trackingEvent)
        return;
    std::optional<TrackingEventPtr> dropped;
    uint64_t droppedCount = 0;
    bool deliver = false;
    {
        std::lock_guard lock(_mutex);
        // Push hands back the entry it had to push out, if there was one. It is kept so that the
        // loss can be logged after the lock is released.
        dropped = _eventBuffer.Push(std::move(trackingEvent));
        if (dropped)
            droppedCount = ++_dropped;
        // The order matters: claiming first would take the turn on a driver that is not ready, and
        // nobody would give it back.
        deliver = _isDriverReady && ClaimDelivery();
    }
    if (dropped && *dropped)
        NoteDrop("event \"" + (*dropped)->EventName() + "\"", droppedCount);
    if (deliver)
        Deliver(false);
}

void AbstractEventDriver::AddProperty(const std::string& key, const std::string& value)
{
    std::optional<std::string> droppedKey;
    uint64_t droppedCount = 0;
    bool deliver = false;
    {
        std::lock_guard lock(_mutex);
        auto found = std::find_if(_userPropertyMap.begin(), _userPropertyMap.end(),
                                  [&](const auto& entry) { return entry.first == key; });
        if (found != _userPropertyMap.end())
        {
            // Replacing in place keeps the key's position, so updating a property neither makes it
            // younger nor drops another one.
            found->second = value;
        }
        else
        {
            // Properties share the event buffer's cap but are counted separately. With a cap of 2
            // and keys a and b waiting, adding c drops a and leaves b and c.
            if (_userPropertyMap.size() >= _eventBuffer.Capacity())
            {
                droppedKey = _userPropertyMap.front().first;
                _userPropertyMap.erase(_userPropertyMap.begin());
                droppedCount = ++_dropped;
            }
            _userPropertyMap.emplace_back(key, value);
        }
        deliver = _isDriverReady && ClaimDelivery();
    }
    if (droppedKey)
        NoteDrop("property \"" + *droppedKey + "\"", droppedCount);
    if (deliver)
        Deliver(false);
}

void AbstractEventDriver::AddIdentifier(const char* key, const std::string& value,
                                        void (AbstractEventDriver::*report)(const std::string&))
{
    bool deliver = false;
    {
        std::lock_guard lock(_mutex);
        // The report pointer names a virtual method, so the call reaches the subclass's override.
        // The action holds a bare this, which is valid because the queue belongs to this driver.
        MidWarePropertyDelayedAction action(key, value,
                                            [this, report](const std::string& v) { (this->*report)(v); });
        // Before the start only the first report of a key waits; afterwards every call reports.
        const bool waiting =
            std::find(_predefinedPropertyDelayedActions.begin(), _predefinedPropertyDelayedActions.end(),
                      action) != _predefinedPropertyDelayedActions.end();
        if (_isDriverReady || !waiting)
            _predefinedPropertyDelayedActions.push_back(std::move(action));
        deliver = _isDriverReady && ClaimDelivery();
    }
    if (deliver)
        Deliver(false);
}

// Each round takes all identifiers, or else all properties, or else a single event. An identifier
// added while the first of three events is being delivered therefore goes out before the second.
// The flag isFlush only adds log lines.
void AbstractEventDriver::Deliver(bool isFlush)
{
    for (;;)
    {
        std::vector<MidWarePropertyDelayedAction> actions;
        std::vector<std::pair<std::string, std::string>> properties;
        TrackingEventPtr trackingEvent;
        {
            std::lock_guard lock(_mutex);
            // Swapping empties the shared queue in one step, so the items can be delivered without
            // the lock while other threads fill it again.
            if (!_predefinedPropertyDelayedActions.empty())
                actions.swap(_predefinedPropertyDelayedActions);
            else if (!_userPropertyMap.empty())
                properties.swap(_userPropertyMap);
            else if (!_eventBuffer.Pop(trackingEvent))
            {
                // Cleared under the same lock that found the queues empty. If the lock were
                // released in between, another thread could add an item, see the turn taken and
                // leave it with nobody to deliver it.
                _delivering = false;
                return;
            }
        }
        for (const auto& action : actions)
        {
            if (isFlush)
                Log::I("", "{0} --- FlushAll::predefined Properties: {1}:{2}", Tag, action.key,
                       Engine::SecretText::Value(action.key, action.value));
            Guarded(_name, action.key, [&] { action.Execute(); });
        }
        for (const auto& [key, value] : properties)
        {
            if (isFlush)
                Log::I("", "{0} --- FlushAll::Properties: {1}:{2}", Tag, key,
                       Engine::SecretText::Value(key, value));
            Guarded(_name, key, [&] { SetUserProperty(key, value); });
        }
        // Still null in a round that took identifiers or properties.
        if (trackingEvent)
        {
            if (isFlush)
                Log::I("", "{0} --- FlushAll::Events: {1}", Tag, trackingEvent->EventName());
            Guarded(_name, trackingEvent->EventName(), [&] { FlushTrackingEvent(*trackingEvent); });
        }
    }
}

// The count covers events and properties together and is copied by the caller under the lock.
// Losses 1, 1000 and 2000 are logged, 2 to 999 are not.
void AbstractEventDriver::NoteDrop(const std::string& what, uint64_t count)
{
    // The first loss and then every thousandth: enough to see it without flooding the log. Lost
    // data is always worth a line, whatever the SDK's level gate says.
    if (count == 1 || count % 1000 == 0)
        Engine::Debug::LogWarning(
            SafeFormat("{0} --- {1} driver buffer full: dropped the oldest {2} ({3} dropped so far)", Tag,
                       _name, what, count));
}

void AbstractEventDriver::SetUid(const std::string& uid)
{
    // The setters differ only in key and report method. The key is also what marks a second report
    // as a repeat while the first still waits.
    AddIdentifier("user_id", uid, &AbstractEventDriver::ReportUid);
}

void AbstractEventDriver::SetDeviceId(const std::string& deviceId)
{
    AddIdentifier("device_id", deviceId, &AbstractEventDriver::ReportDeviceId);
}

void AbstractEventDriver::SetAdjustId(const std::string& adjustId)
{
    AddIdentifier("adjust_id", adjustId, &AbstractEventDriver::ReportAdjustId);
}

void AbstractEventDriver::SetGoogleAdId(const std::string& googleAdId)
{
    AddIdentifier("ad_id", googleAdId, &AbstractEventDriver::ReportGoogleAdId);
}

void AbstractEventDriver::SetAndroidId(const std::string& androidId)
{
    AddIdentifier("android_id", androidId, &AbstractEventDriver::ReportAndroidId);
}

void AbstractEventDriver::SetIDFV(const std::string& idfv)
{
    AddIdentifier("idfv", idfv, &AbstractEventDriver::ReportIDFV);
}

void AbstractEventDriver::SetIDFA(const std::string& idfa)
{
    AddIdentifier("idfa", idfa, &AbstractEventDriver::ReportIDFA);
}
} // namespace Vorn
