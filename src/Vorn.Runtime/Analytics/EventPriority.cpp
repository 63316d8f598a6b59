/*
 * Turns event priorities and analytics senders into fixed names, with one switch per overload. The
 * returned pointers are string literals, so they stay valid and callers must not free them.
 */
#include "Vorn.Runtime/Analytics/EventPriority.h"

#include "Vorn.Runtime/Analytics/AnalyticSender.h"

namespace Vorn
{
const char* ToString(EventPriority priority)
{
    switch (priority)
    {
    case EventPriority::Unknown:
        return "Unknown";
    case EventPriority::Emergence:
        return "Emergence";
    case EventPriority::High:
        return "High";
    case EventPriority::Default:
        return "Default";
    case EventPriority::Low:
        return "Low";
    }
    // Reached only by a number that matches no enumerator, for example 7 cast to EventPriority.
    return "Undefined";
}

const char* ToString(AnalyticSender sender)
{
    switch (sender)
    {
    case AnalyticSender::Unknown:
        return "Unknown";
    case AnalyticSender::Vorn:
        return "Vorn";
    case AnalyticSender::Firebase:
        return "Firebase";
    case AnalyticSender::Adjust:
        return "Adjust";
    case AnalyticSender::Facebook:
        return "Facebook";
    }
    return "Undefined";
}
} // namespace Vorn
