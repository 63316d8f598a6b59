#pragma once

#include <cstdint>

namespace Vorn
{
// Which ad-revenue sum is also reported to the social-network kit: the 0.01 sum or the 0.2 sum.
enum class TchFbModeEnum : int32_t
{
    Mode001 = 1,
    Mode02 = 2,
};

inline const char* ToString(TchFbModeEnum mode)
{
    return mode == TchFbModeEnum::Mode02 ? "Mode02" : "Mode001";
}
} // namespace Vorn
