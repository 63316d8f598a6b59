#pragma once

#include <cstdint>

namespace Vorn
{
// Which layer a remote-configuration value came from.
enum class ValueSource : int32_t
{
    // No value anywhere.
    None = 0,
    // The defaults handed in at start.
    Default = 1,
    // The on-device cache of the last successful fetch.
    Local = 2,
    // Fetched or pushed in this run.
    Remote = 3,
};

const char* ToString(ValueSource source);
} // namespace Vorn
