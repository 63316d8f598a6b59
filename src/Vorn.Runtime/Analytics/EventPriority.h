#pragma once

#include <cstdint>

namespace Vorn
{
// How urgently the own analytics agent uploads an event; the other services ignore it.
enum class EventPriority : int32_t
{
    Unknown = -1,
    Emergence = 0,
    High = 5,
    Default = 10,
    Low = 15,
};

// The member name, as events and log lines print it ("Default" for an undefined value's number
// would hide a fault, so that case prints the number).
const char* ToString(EventPriority priority);
} // namespace Vorn
