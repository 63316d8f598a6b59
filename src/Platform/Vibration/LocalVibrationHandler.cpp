/*
 * Each call is appended to one shared list before it returns, so a start told to fail and the
 * capability queries stand there in order beside the vibrate commands.
 */
#include "Platform/Vibration/LocalVibrationHandler.h"

namespace Platform
{
bool LocalVibrationHandler::Initialize()
{
    _calls.push_back({"initialize", {}, {}});
    return !_failInitialize;
}

bool LocalVibrationHandler::Query(const char* method, bool answer)
{
    _calls.push_back({method, {}, {}});
    return answer;
}

void LocalVibrationHandler::Vibrate(const std::string& command, const std::string& json)
{
    _calls.push_back({"vibrate", command, json});
}

// Returns copies, so the result outlives a later ClearCalls.
std::vector<LocalVibrationHandler::Call> LocalVibrationHandler::VibrateCalls() const
{
    std::vector<Call> calls;
    for (const Call& call : _calls)
        if (call.method == "vibrate")
            calls.push_back(call);
    return calls;
}
} // namespace Platform
