#pragma once

#include "Vorn.Runtime/Analytics/AdjustAdImpressionEvent.h"
#include "Vorn.Runtime/Analytics/AdjustIapEvent.h"
#include "Vorn.Runtime/Analytics/AnalyticSender.h"
#include "Vorn.Runtime/Analytics/ITrackingEvent.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vorn
{
class FBPurchaseEvent;
class IFBSpentCreditsEvent;

struct RecordEvent
{
    std::string eventName;
    EventData data; // null when the event had no map
    int priority = 0;
    AnalyticSender sender = AnalyticSender::Unknown;
    int64_t recordTime = 0; // Unix milliseconds, UTC

    static RecordEvent Empty() { return {"empty", EventData(), 100, AnalyticSender::Unknown, 0}; }
};

struct RecordProperty
{
    std::string key;
    std::string value;
    AnalyticSender sender = AnalyticSender::Unknown;
    int64_t recordTime = 0;

    static RecordProperty Empty() { return {"empty", "", AnalyticSender::Unknown, 0}; }
};

// Keeps the most recent delivered events and properties per service for the developer panel.
// Inactive until InitRecorder (developer mode). Drivers record from whatever thread delivers, so
// the queues sit under a lock; the notifications run after it is released.
class AnalyticRecordManager
{
public:
    using EventListener = std::function<void(const RecordEvent&)>;
    using PropertyListener = std::function<void(const RecordProperty&)>;

    static AnalyticRecordManager& Instance();

    void InitRecorder(int maxRecordCount);
    bool IsReady() const;
    int MaxRecordCount() const;

    void PushEvent(const std::string& eventName, const EventData* data, int priority, AnalyticSender sender);
    void PushEvent(const ITrackingEvent& trackingEvent, AnalyticSender sender);
    void PushEvent(const AdjustAdImpressionEvent& record);
    void PushEvent(const AdjustIapEvent& record);
    void PushEvent(const IFBSpentCreditsEvent& spentCredits, int priority);
    void PushEvent(const FBPurchaseEvent& purchase, int priority);
    void PushProperty(const std::string& key, const std::string& value, AnalyticSender sender);

    RecordEvent PopEvent(AnalyticSender sender);
    RecordProperty PopProperty(AnalyticSender sender);

    // Listener ids for removal.
    int AddOnPushEvent(EventListener listener);
    int AddOnPopEvent(EventListener listener);
    int AddOnPushProperty(PropertyListener listener);
    int AddOnPopProperty(PropertyListener listener);
    void RemoveListener(int id);

    // Back to the inactive state with no records or listeners (a new session, tests).
    void Reset();

private:
    template <class R, class L>
    void Notify(const std::vector<std::pair<int, L>>& listeners, const R& record) const;

    mutable std::mutex _mutex;
    std::map<AnalyticSender, std::deque<RecordEvent>> _eventRecords;
    std::map<AnalyticSender, std::deque<RecordProperty>> _propertyRecords;
    std::vector<std::pair<int, EventListener>> _onPushEvent;
    std::vector<std::pair<int, EventListener>> _onPopEvent;
    std::vector<std::pair<int, PropertyListener>> _onPushProperty;
    std::vector<std::pair<int, PropertyListener>> _onPopProperty;
    int _nextListenerId = 1;
    int _maxRecordCount = 500;
    bool _isReady = false;
};
} // namespace Vorn
