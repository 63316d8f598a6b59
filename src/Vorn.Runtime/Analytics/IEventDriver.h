/*
 * Separates event delivery from property collection, so a caller can depend on either alone.
 * Events arrive as shared pointers to const objects.
 */
#pragma once

#include "Vorn.Runtime/Analytics/ITrackingEvent.h"

#include <string>

namespace Vorn
{
class IEventDriver
{
public:
    virtual ~IEventDriver() = default;
    virtual void TriggerFlush() = 0;
    virtual void AddEvent(TrackingEventPtr trackingEvent) = 0;
};

class IPropertyCollector
{
public:
    virtual ~IPropertyCollector() = default;
    virtual void AddProperty(const std::string& key, const std::string& value) = 0;
};
} // namespace Vorn
