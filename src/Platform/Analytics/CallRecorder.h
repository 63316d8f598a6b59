#pragma once

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Platform
{
// One call a test double received: its method and its arguments as JSON.
struct RecordedCall
{
    std::string service;
    std::string method;
    nlohmann::ordered_json args;
};

// The calls of one or more doubles in the order they arrived; doubles that share one recorder
// show the order across services. Safe from any thread.
class CallRecorder
{
public:
    void Record(std::string service, std::string method,
                nlohmann::ordered_json args = nlohmann::ordered_json::object());

    std::vector<RecordedCall> Calls() const;
    std::vector<RecordedCall> Calls(const std::string& method) const;
    std::size_t Count(const std::string& method) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<RecordedCall> _calls;
};

using CallRecorderPtr = std::shared_ptr<CallRecorder>;
} // namespace Platform
