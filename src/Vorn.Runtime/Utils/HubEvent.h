#pragma once

#include "Engine/Debug.h"

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Vorn
{
// One event of the SDK's callback hubs (and of anything else that needs a guarded multicast):
// subscribers run in the order they were added, on the raising thread. Add returns an id for
// Remove; the same callback may be added twice and then runs twice. Subscribing and raising are
// safe from any thread. A subscriber that throws is logged under "[tag][name]" and the later ones
// still run: one faulty listener must not silence the rest of the game.
template <class... Args> class HubEvent
{
public:
    using Handler = std::function<void(Args...)>;

    explicit HubEvent(const char* name, const char* tag = "VornCallback") : _name(name), _tag(tag) {}
    HubEvent(const HubEvent&) = delete;
    HubEvent& operator=(const HubEvent&) = delete;

    int Add(Handler handler)
    {
        if (!handler)
            return 0;
        std::lock_guard lock(_mutex);
        _handlers.emplace_back(++_lastId, std::move(handler));
        return _lastId;
    }

    // An id never added (or already removed) changes nothing.
    void Remove(int id)
    {
        std::lock_guard lock(_mutex);
        std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
    }

    size_t Count() const
    {
        std::lock_guard lock(_mutex);
        return _handlers.size();
    }

    // Drops every subscriber (tests).
    void Clear()
    {
        std::lock_guard lock(_mutex);
        _handlers.clear();
    }

    // Runs the subscribers as they were when the raise began, so one may remove itself.
    void Raise(Args... args) const
    {
        std::vector<std::pair<int, Handler>> handlers;
        {
            std::lock_guard lock(_mutex);
            handlers = _handlers;
        }
        for (const auto& entry : handlers)
        {
            try
            {
                entry.second(args...);
            }
            catch (const std::exception& e)
            {
                Engine::Debug::LogException(Where() + " subscriber threw: " + e.what());
            }
            catch (...)
            {
                Engine::Debug::LogException(Where() + " subscriber threw an unknown exception");
            }
        }
    }

    const char* Name() const { return _name; }

private:
    std::string Where() const { return std::string("[") + _tag + "][" + _name + "]"; }

    const char* _name;
    const char* _tag;
    mutable std::mutex _mutex;
    std::vector<std::pair<int, Handler>> _handlers;
    int _lastId = 0;
};
} // namespace Vorn
