#pragma once

#include <string>

namespace Vorn
{
class DeviceIDHelper
{
public:
    // A new random UUID (8-4-4-4-12, lower case) on each read.
    static std::string UUID();
    // The engine's device identifier, or a new random UUID when it is empty or (for IDFV) one of
    // the zeroed placeholders.
    static std::string IDFV();
    static std::string AndroidID();
};
} // namespace Vorn
