#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace VornFramework::Internal
{
// A multicast event: every added handler runs, in the order added. Add returns an id for Remove.
// A raise walks the handlers as they were when it began, so a handler may add or remove handlers
// (itself too). What a handler throws reaches the raiser, which decides what a failure means.
template <class... Args> class Multicast
{
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler)
    {
        if (!handler)
            return 0;
        int id = ++_lastId;
        _handlers.emplace_back(id, std::move(handler));
        return id;
    }

    void Remove(int id)
    {
        std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
    }

    void Clear() { _handlers.clear(); }
    bool Empty() const { return _handlers.empty(); }
    size_t Count() const { return _handlers.size(); }

    void Raise(Args... args) const
    {
        auto handlers = _handlers;
        for (const auto& [id, handler] : handlers)
            handler(args...);
    }

private:
    std::vector<std::pair<int, Handler>> _handlers;
    int _lastId = 0;
};
} // namespace VornFramework::Internal
