#pragma once

#include "Vorn.Runtime/Utils/NetworkUtil.h"

namespace VornFramework
{
class NetworkUtil
{
public:
    // True unless the engine reports the internet as not reachable.
    static bool IsNetAvaliable() { return Vorn::NetworkUtil::IsNetAvailable(); }
};
} // namespace VornFramework
