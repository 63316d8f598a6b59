#pragma once

#include "Vorn.Runtime/Analytics/TrackingEvent.h"

#include <string>

namespace Vorn
{
// "dma_gg": the purposes text and the 4-character consent result, for cloud analytics and the
// own agent.
class DmaEvent : public TrackingEvent
{
public:
    DmaEvent(const std::string& purposes, const std::string& result);
};
} // namespace Vorn
