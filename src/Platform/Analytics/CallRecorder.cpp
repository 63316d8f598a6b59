/*
 * Appends calls to one mutex-guarded list and hands out copies, so a result already returned does
 * not change when later calls arrive.
 */
#include "Platform/Analytics/CallRecorder.h"

namespace Platform
{
void CallRecorder::Record(std::string service, std::string method, nlohmann::ordered_json args)
{
    std::lock_guard lock(_mutex);
    _calls.push_back({std::move(service), std::move(method), std::move(args)});
}

std::vector<RecordedCall> CallRecorder::Calls() const
{
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<RecordedCall> CallRecorder::Calls(const std::string& method) const
{
    std::lock_guard lock(_mutex);
    std::vector<RecordedCall> matching;
    for (const auto& call : _calls)
        if (call.method == method)
            matching.push_back(call);
    return matching;
}

std::size_t CallRecorder::Count(const std::string& method) const
{
    // Calls takes the lock itself; holding it here too would lock a non-recursive mutex twice.
    return Calls(method).size();
}

void CallRecorder::Clear()
{
    std::lock_guard lock(_mutex);
    _calls.clear();
}
} // namespace Platform
