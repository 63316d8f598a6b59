#pragma once

#include "Engine/Debug.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{
// The listener list of a UI event (a button's onClick, a toggle's onValueChanged). Listeners may
// add or remove listeners, or destroy the widget, while the event runs: Invoke works on a copy.
// What a listener throws is logged and the remaining listeners still run.
template <typename... Args> class UIEvent
{
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener)
    {
        int id = ++_nextId;
        _listeners.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(int id)
    {
        std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int ListenerCount() const { return int(_listeners.size()); }

    void Invoke(Args... args) const
    {
        auto listeners = _listeners;
        for (const auto& [id, listener] : listeners)
        {
            try
            {
                listener(args...);
            }
            catch (const std::exception& e)
            {
                Debug::LogException(std::string("UI event listener threw: ") + e.what());
            }
            catch (...)
            {
                Debug::LogException("UI event listener threw");
            }
        }
    }

private:
    std::vector<std::pair<int, Listener>> _listeners;
    int _nextId = 0;
};
} // namespace Engine
