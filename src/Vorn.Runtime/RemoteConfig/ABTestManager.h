#pragma once

#include "Vorn.Runtime/RemoteConfig/ABParamData.h"

#include <string_view>
#include <vector>

namespace Vorn
{
// After the first remote fetch, finds the A/B test parameters among the remote values and
// reports each as a user property of the own analytics service. One instance per process; its
// entry points are static (a static Init cannot sit beside the singleton base's virtual Init).
class ABTestManager
{
public:
    // Never fails outward: a failure goes to crash reporting and the log.
    static void Init();
    // Developer check of one value: logs what it parses to.
    static void TestConfig(std::string_view json);
    // The parameters the last Init found.
    static std::vector<ABParamData> Params();
};
} // namespace Vorn
