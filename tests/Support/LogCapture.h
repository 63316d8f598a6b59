/*
 * Registers a listener with the engine's log and stores a copy of each line until the object is
 * destroyed. The listener may run on any thread, so it appends under a mutex, and Lines copies the
 * whole list under the same mutex. The other queries work on such a copy, so they hold no lock
 * while they filter or search.
 */
#pragma once

#include "Engine/Debug.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace EngineTest
{
// Collects engine log lines while it lives (lines may come from any thread). With Echo::Off the
// lines stay off stderr meanwhile.
class LogCapture
{
public:
    enum class Echo
    {
        On,
        Off
    };

    explicit LogCapture(Echo echo = Echo::On) : _quiet(echo == Echo::Off)
    {
        if (_quiet)
            Engine::Debug::SetEchoToStderr(false);
        // Registered last, when all members are ready, since a line may arrive before the
        // constructor returns.
        _id = Engine::Debug::AddListener(
            [this](Engine::ELogType type, std::string_view message)
            {
                std::lock_guard lock(_mutex);
                // The message is only a view, so its text is copied for later reading.
                _lines.push_back({type, std::string(message)});
            });
    }
    ~LogCapture()
    {
        // The listener holds this object's address, so it must go before the members do.
        Engine::Debug::RemoveListener(_id);
        if (_quiet)
            Engine::Debug::SetEchoToStderr(true);
    }
    // A copy would share the listener's id and remove it a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line
    {
        Engine::ELogType type;
        std::string text;
    };

    std::vector<Line> Lines() const
    {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    // Every line's text, in order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (auto& line : Lines())
            out.push_back(line.text);
        return out;
    }
    // Lines at warning level or worse.
    std::vector<std::string> Problems() const
    {
        // Warnings count here, as everything but the plain Log type does.
        std::vector<std::string> out;
        for (auto& line : Lines())
            if (line.type != Engine::ELogType::Log)
                out.push_back(line.text);
        return out;
    }
    size_t CountContaining(std::string_view text) const
    {
        // Counts lines, not occurrences: a line holding the text twice adds one, and an empty text
        // matches every line.
        auto lines = Lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const Line& line) { return line.text.find(text) != std::string::npos; });
    }
    bool Contains(std::string_view text) const { return CountContaining(text) > 0; }

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    int _id = 0;
    bool _quiet = false;
};
} // namespace EngineTest
