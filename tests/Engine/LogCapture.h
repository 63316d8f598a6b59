/*
 * Records engine log lines through a listener registered for the object's lifetime, and lets tests
 * query them by level or content.
 */
#pragma once

#include "Engine/Debug.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace EngineTest
{
// Collects engine log lines while it lives (lines may come from any thread).
class LogCapture
{
public:
    LogCapture()
    {
        _id = Engine::Debug::AddListener(
            [this](Engine::ELogType type, std::string_view message)
            {
                // Callbacks may come from several threads at once, and the view is copied because
                // it need not outlive the call.
                std::lock_guard lock(_mutex);
                _lines.push_back({type, std::string(message)});
            });
    }
    ~LogCapture() { Engine::Debug::RemoveListener(_id); }
    // The listener holds this object's address, and a copy would remove the same id a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line
    {
        Engine::ELogType type;
        std::string text;
    };

    // Returns a copy made under the lock, so callers can walk it while new lines arrive.
    std::vector<Line> Lines() const
    {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    // Lines at warning level or worse.
    std::vector<std::string> Problems() const
    {
        std::vector<std::string> out;
        for (auto& line : Lines())
            if (line.type != Engine::ELogType::Log)
                out.push_back(line.text);
        return out;
    }
    size_t CountContaining(std::string_view text) const
    {
        auto lines = Lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const Line& line) { return line.text.find(text) != std::string::npos; });
    }

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    int _id = 0;
};
} // namespace EngineTest
