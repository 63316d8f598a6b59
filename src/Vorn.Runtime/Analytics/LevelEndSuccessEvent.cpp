/*
 * Builds the event for a finished level, with the number in both name and parameters: level 12
 * gives "level_end_success_12".
 */
#include "Vorn.Runtime/Analytics/LevelEndSuccessEvent.h"

#include "Vorn.Runtime/Analytics/AnalyticsNames.h"

#include <string>

namespace Vorn
{
namespace
{
EventData LevelData(int level, const EventData& extra)
{
    EventData data = extra.is_object() ? extra : EventData::object();
    // Written after the copy, so level wins over an equal key in extra, which keeps its place.
    data[AnalyticsNames::Recommended::ParameterLevel] = level;
    return data;
}
} // namespace

LevelEndSuccessEvent::LevelEndSuccessEvent(int level, const EventData& extra)
    : TrackingEvent("level_end_success_" + std::to_string(level), LevelData(level, extra),
                    EventSetting::GetFullSetting(), EventPriority::Emergence),
      _level(level)
{
}
} // namespace Vorn
