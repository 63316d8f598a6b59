/*
 * Keeps recent events and properties in one queue per sender and tells listeners when records
 * enter or leave. Nothing is recorded until InitRecorder has created the queues; earlier pushes
 * are dropped silently. Pushes and pops change a queue and copy the listener list under the mutex,
 * then call the listeners after releasing it, so a listener may call back into the manager. The
 * typed PushEvent overloads reduce their input to a name and a map and end in the same general
 * one.
 */
#include "Vorn.Runtime/Analytics/AnalyticRecordManager.h"

#include "Vorn.Runtime/Analytics/FBPurchaseEvent.h"
#include "Vorn.Runtime/Analytics/TrackingCapabilities.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <exception>
#include <optional>

namespace Vorn
{
AnalyticRecordManager& AnalyticRecordManager::Instance()
{
    static AnalyticRecordManager instance;
    return instance;
}

// May be called again: existing queues keep their records, and a limit below 1 leaves the current
// limit in place.
void AnalyticRecordManager::InitRecorder(int maxRecordCount)
{
    std::lock_guard lock(_mutex);
    _isReady = true;
    if (maxRecordCount >= 1)
        _maxRecordCount = maxRecordCount;
    for (AnalyticSender sender :
         {AnalyticSender::Vorn, AnalyticSender::Firebase, AnalyticSender::Adjust, AnalyticSender::Facebook})
    {
        _eventRecords.try_emplace(sender);
        _propertyRecords.try_emplace(sender);
    }
}

bool AnalyticRecordManager::IsReady() const
{
    std::lock_guard lock(_mutex);
    return _isReady;
}

int AnalyticRecordManager::MaxRecordCount() const
{
    std::lock_guard lock(_mutex);
    return _maxRecordCount;
}

// Works on the copied list, so a listener removed meanwhile may still get this record. Exceptions
// are logged here, so a failing listener neither stops the ones after it nor reaches the code that
// pushed the record.
template <class R, class L>
void AnalyticRecordManager::Notify(const std::vector<std::pair<int, L>>& listeners, const R& record) const
{
    for (const auto& [id, listener] : listeners)
    {
        try
        {
            listener(record);
        }
        catch (const std::exception& e)
        {
            Log::E("", "[YOT][VA] --- record listener failed: {0}", e.what());
        }
        catch (...)
        {
            Log::E("", "[YOT][VA] --- record listener failed");
        }
    }
}

// A push to a full queue first removes the oldest record. Pop listeners hear of that one before
// push listeners hear of the new one, which lets a view drop its oldest row before adding another.
void AnalyticRecordManager::PushEvent(const std::string& eventName, const EventData* data, int priority,
                                      AnalyticSender sender)
{
    std::optional<RecordEvent> popped;
    RecordEvent record;
    std::vector<std::pair<int, EventListener>> onPop, onPush;
    {
        std::lock_guard lock(_mutex);
        auto queue = _eventRecords.find(sender);
        if (!_isReady || queue == _eventRecords.end())
            return;
        if (queue->second.size() > static_cast<std::size_t>(_maxRecordCount))
        {
            popped = std::move(queue->second.front());
            queue->second.pop_front();
        }
        // The data is copied, so the caller's map may be a local that ends with the call. A null
        // pointer gives an empty EventData.
        record = RecordEvent{eventName, data ? *data : EventData(), priority, sender,
                             WallClock::NowMilliseconds()};
        queue->second.push_back(record);
        onPop = _onPopEvent;
        onPush = _onPushEvent;
    }
    if (popped)
        Notify(onPop, *popped);
    Notify(onPush, record);
}

void AnalyticRecordManager::PushEvent(const ITrackingEvent& trackingEvent, AnalyticSender sender)
{
    PushEvent(trackingEvent.EventName(), trackingEvent.Data(), static_cast<int>(trackingEvent.Priority()),
              sender);
}

// Recorded under the fixed name "ad_impression", whatever event name the record carries.
void AnalyticRecordManager::PushEvent(const AdjustAdImpressionEvent& record)
{
    const EventData map = record.ToMap();
    PushEvent("ad_impression", &map, 0, AnalyticSender::Adjust);
}

// Empty values stay empty, so the panel still shows whether a receipt or purchase token was
// present.
void AnalyticRecordManager::PushEvent(const AdjustIapEvent& record)
{
    // The panel is shown on screen: proof of purchase stays out of it.
    EventData map = record.ToMap();
    map["receipt"] = record.receipt.empty() ? "" : "<hidden>";
    map["purchase_token"] = record.purchaseToken.empty() ? "" : "<hidden>";
    PushEvent(record.eventName, &map, 0, AnalyticSender::Adjust);
}

// Puts the three values into a map, since the general overload takes its data in that form.
void AnalyticRecordManager::PushEvent(const IFBSpentCreditsEvent& spentCredits, int priority)
{
    EventData map = EventData::object();
    map["ContentType"] = spentCredits.ContentType();
    map["ContentID"] = spentCredits.ContentID();
    map["Value"] = spentCredits.Value();
    PushEvent("FBSpentCredits", &map, priority, AnalyticSender::Facebook);
}

void AnalyticRecordManager::PushEvent(const FBPurchaseEvent& purchase, int priority)
{
    PushEvent("FBPurchase", purchase.Data(), priority, AnalyticSender::Facebook);
}

// Follows the same steps as PushEvent on the property queues. A key pushed twice gives two
// records; it does not replace the first.
void AnalyticRecordManager::PushProperty(const std::string& key, const std::string& value,
                                         AnalyticSender sender)
{
    std::optional<RecordProperty> popped;
    RecordProperty record;
    std::vector<std::pair<int, PropertyListener>> onPop, onPush;
    {
        std::lock_guard lock(_mutex);
        auto queue = _propertyRecords.find(sender);
        if (!_isReady || queue == _propertyRecords.end())
            return;
        if (queue->second.size() > static_cast<std::size_t>(_maxRecordCount))
        {
            popped = std::move(queue->second.front());
            queue->second.pop_front();
        }
        record = RecordProperty{key, value, sender, WallClock::NowMilliseconds()};
        queue->second.push_back(record);
        onPop = _onPopProperty;
        onPush = _onPushProperty;
    }
    if (popped)
        Notify(onPop, *popped);
    Notify(onPush, record);
}

// Takes the oldest record. Before InitRecorder, for an unknown sender or with an empty queue it
// returns the Empty record and calls no listener. Otherwise pop listeners run before the caller
// gets the record, and they cannot tell this from a removal by a full queue.
RecordEvent AnalyticRecordManager::PopEvent(AnalyticSender sender)
{
    RecordEvent record;
    std::vector<std::pair<int, EventListener>> onPop;
    {
        std::lock_guard lock(_mutex);
        auto queue = _eventRecords.find(sender);
        if (!_isReady || queue == _eventRecords.end() || queue->second.empty())
            return RecordEvent::Empty();
        record = std::move(queue->second.front());
        queue->second.pop_front();
        onPop = _onPopEvent;
    }
    Notify(onPop, record);
    return record;
}

RecordProperty AnalyticRecordManager::PopProperty(AnalyticSender sender)
{
    RecordProperty record;
    std::vector<std::pair<int, PropertyListener>> onPop;
    {
        std::lock_guard lock(_mutex);
        auto queue = _propertyRecords.find(sender);
        if (!_isReady || queue == _propertyRecords.end() || queue->second.empty())
            return RecordProperty::Empty();
        record = std::move(queue->second.front());
        queue->second.pop_front();
        onPop = _onPopProperty;
    }
    Notify(onPop, record);
    return record;
}

// Ids come from one counter shared by the four listener lists, so an id names one listener across
// them all and is what RemoveListener needs.
int AnalyticRecordManager::AddOnPushEvent(EventListener listener)
{
    std::lock_guard lock(_mutex);
    _onPushEvent.emplace_back(_nextListenerId, std::move(listener));
    return _nextListenerId++;
}

int AnalyticRecordManager::AddOnPopEvent(EventListener listener)
{
    std::lock_guard lock(_mutex);
    _onPopEvent.emplace_back(_nextListenerId, std::move(listener));
    return _nextListenerId++;
}

int AnalyticRecordManager::AddOnPushProperty(PropertyListener listener)
{
    std::lock_guard lock(_mutex);
    _onPushProperty.emplace_back(_nextListenerId, std::move(listener));
    return _nextListenerId++;
}

int AnalyticRecordManager::AddOnPopProperty(PropertyListener listener)
{
    std::lock_guard lock(_mutex);
    _onPopProperty.emplace_back(_nextListenerId, std::move(listener));
    return _nextListenerId++;
}

// The caller need not say which list the id belongs to, because all four are searched. An unknown
// id changes nothing.
void AnalyticRecordManager::RemoveListener(int id)
{
    std::lock_guard lock(_mutex);
    auto drop = [id](auto& list)
    { std::erase_if(list, [id](const auto& entry) { return entry.first == id; }); };
    drop(_onPushEvent);
    drop(_onPopEvent);
    drop(_onPushProperty);
    drop(_onPopProperty);
}

// Drops records and listeners without notifying anyone, and InitRecorder is needed before
// recording resumes. The id counter is left alone, so an id from before the reset cannot remove a
// listener added after it.
void AnalyticRecordManager::Reset()
{
    std::lock_guard lock(_mutex);
    _eventRecords.clear();
    _propertyRecords.clear();
    _onPushEvent.clear();
    _onPopEvent.clear();
    _onPushProperty.clear();
    _onPopProperty.clear();
    _maxRecordCount = 500;
    _isReady = false;
}
} // namespace Vorn
