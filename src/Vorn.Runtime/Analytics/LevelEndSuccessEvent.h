#pragma once

#include "Vorn.Runtime/Analytics/TrackingEvent.h"

namespace Vorn
{
// "level_end_success_{level}" to all four services, urgent.
class LevelEndSuccessEvent : public TrackingEvent
{
public:
    explicit LevelEndSuccessEvent(int level, const EventData& extra = EventData());

    int Level() const { return _level; }

private:
    int _level;
};
} // namespace Vorn
