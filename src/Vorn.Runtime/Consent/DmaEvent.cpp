/*
 * Packs the purposes text and the result under "purpose" and "result" before the base class is
 * built, since its constructor takes the finished data.
 */
#include "Vorn.Runtime/Consent/DmaEvent.h"

namespace Vorn
{
namespace
{
EventData DmaData(const std::string& purposes, const std::string& result)
{
    EventData data = EventData::object();
    data["purpose"] = purposes;
    data["result"] = result;
    return data;
}
} // namespace

DmaEvent::DmaEvent(const std::string& purposes, const std::string& result)
    : TrackingEvent("dma_gg", DmaData(purposes, result), EventSetting::FirebaseAndVorn(),
                    EventPriority::Default)
{
}
} // namespace Vorn
