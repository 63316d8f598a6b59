#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace Platform
{
// Holds the process's one implementation of a platform interface: made as Local on first use
// unless a test or a platform build set another. Safe from any thread; a replaced service is
// released outside the lock (its worker threads may still be finishing).
template <class Interface, class Local> class ServiceSlot
{
public:
    std::shared_ptr<Interface> Get()
    {
        std::lock_guard lock(_mutex);
        if (!_service)
            _service = std::make_shared<Local>();
        return _service;
    }

    void Set(std::shared_ptr<Interface> service)
    {
        std::shared_ptr<Interface> previous;
        {
            std::lock_guard lock(_mutex);
            previous = std::exchange(_service, std::move(service));
        }
    }

private:
    std::mutex _mutex;
    std::shared_ptr<Interface> _service;
};
} // namespace Platform
