#pragma once

#include <cstdint>

namespace Vorn
{
// The analytics services an event can be delivered to.
enum class AnalyticSender : int32_t
{
    Unknown = 0,
    Vorn = 1,
    Firebase = 2,
    Adjust = 3,
    Facebook = 4,
};

const char* ToString(AnalyticSender sender);
} // namespace Vorn
