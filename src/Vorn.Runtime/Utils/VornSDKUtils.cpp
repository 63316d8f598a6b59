/*
 * Merges into a fresh object, source first, so other's entries win and neither input is changed.
 */
#include "Vorn.Runtime/Utils/VornSDKUtils.h"

namespace Vorn
{
EventData VornSDKUtils::MergeDictionary(const EventData& source, const EventData& other)
{
    EventData merged = EventData::object();
    EventDataUtil::MergeInto(merged, source);
    EventDataUtil::MergeInto(merged, other);
    return merged;
}
} // namespace Vorn
