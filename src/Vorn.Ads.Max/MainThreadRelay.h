#pragma once

#include "Engine/Core/MainThreadQueue.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Vorn::Ads::Max
{
// Brings the mediation service's callbacks, which may come on its own threads, to the main
// thread: a relayed callback copies its arguments and posts the call to the main-thread queue.
// Calls still queued when the relay's owner is gone are dropped.
class MainThreadRelay
{
public:
    template <class... Args>
    std::function<void(const Args&...)> Wrap(std::type_identity_t<std::function<void(const Args&...)>> target)
    {
        std::weak_ptr<int> alive = _alive;
        return [alive, target = std::move(target)](const Args&... args)
        {
            // Nothing is posted for an owner already gone (a service finishing its queue at exit).
            if (alive.expired())
                return;
            Engine::MainThreadQueue::Post(
                [alive, target, copies = std::make_tuple(args...)]
                {
                    if (alive.lock())
                        std::apply(target, copies);
                });
        };
    }

private:
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
} // namespace Vorn::Ads::Max
