/*
 * Delivers named events to two sets of handlers that share one mutex and one id counter. Send
 * calls the normal handlers itself and queues a copy of the body for the main-thread ones, which
 * Update later delivers. Handlers run outside the lock, on copied lists. The current bus is held
 * in a static handle that AttachOnHost sets and Instance fills on first use.
 */
#include "Vorn.Runtime/Utils/EventBus.h"

#include "Engine/Core/GameObject.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/VornSDKCallback.h"

#include <exception>

namespace Vorn
{
// Returns null while there is neither a bus nor a message host, so callers must check.
EventBus* EventBus::Instance()
{
    if (!_instance)
    {
        VornSDKCallback* host = VornSDKCallback::Instance();
        if (host == nullptr)
            return nullptr;
        AttachOnHost(host->GetGameObject());
    }
    return _instance.Get();
}

EventBus* EventBus::AttachOnHost(Engine::GameObject* host)
{
    if (host == nullptr)
        return _instance.Get();
    EventBus* bus = host->GetComponent<EventBus>();
    if (bus == nullptr)
        bus = host->AddComponent<EventBus>();
    EventBus* old = _instance.Get();
    if (old != nullptr && old != bus)
    {
        // Locks both buses together without risk of deadlock. Handlers and queued events move
        // across, and the id counter goes with them so that ids already given out still work for
        // unbinding and are not issued twice.
        std::scoped_lock lock(old->_mutex, bus->_mutex);
        bus->_handlers = std::move(old->_handlers);
        bus->_mainThreadHandlers = std::move(old->_mainThreadHandlers);
        bus->_queue = std::move(old->_queue);
        bus->_nextId = old->_nextId;
        Engine::GameObject::Destroy(static_cast<Engine::Component*>(old));
    }
    _instance = Engine::Handle<EventBus>(bus);
    return bus;
}

int EventBus::Add(std::map<std::string, List>& lists, const std::string& name, Handler handler)
{
    std::lock_guard lock(_mutex);
    int id = _nextId++;
    lists[name].emplace_back(id, std::move(handler));
    return id;
}

void EventBus::Remove(std::map<std::string, List>& lists, const std::string& name, int id)
{
    std::lock_guard lock(_mutex);
    auto found = lists.find(name);
    // An unknown name or id changes nothing. An emptied list stays in the map, which is why Send
    // also tests for empty lists.
    if (found != lists.end())
        std::erase_if(found->second, [id](const auto& e) { return e.first == id; });
}

int EventBus::Bind(const std::string& name, Handler handler)
{
    return Add(_handlers, name, std::move(handler));
}
void EventBus::UnBind(const std::string& name, int id)
{
    Remove(_handlers, name, id);
}
int EventBus::BindOnMainThread(const std::string& name, Handler handler)
{
    return Add(_mainThreadHandlers, name, std::move(handler));
}
void EventBus::UnBindOnMainThread(const std::string& name, int id)
{
    Remove(_mainThreadHandlers, name, id);
}

void EventBus::Send(const std::string& name, std::any body)
{
    if (!IsActiveAndEnabled())
    {
        Log::E("[EventBus] EventBus is not ready");
        return;
    }
    List now;
    bool any = false;
    {
        std::lock_guard lock(_mutex);
        if (auto found = _handlers.find(name); found != _handlers.end() && !found->second.empty())
        {
            // Copied so that the handlers run after the lock is released; the mutex is not
            // recursive, and a handler may itself bind, unbind or send. One unbound after this
            // copy is still called for this event.
            now = found->second;
            any = true;
        }
        if (auto found = _mainThreadHandlers.find(name);
            found != _mainThreadHandlers.end() && !found->second.empty())
        {
            Pending entry;
            if (!_pool.empty())
            {
                entry = std::move(_pool.back());
                _pool.pop_back();
            }
            entry.name = name;
            entry.body = body;
            _queue.push_back(std::move(entry));
            any = true;
        }
    }
    if (!any)
    {
        Log::E("[EventBus] EventBus:: Fire event [" + name + "] not found");
        return;
    }
    Call(now, body);
}

void EventBus::Update()
{
    std::vector<Pending> due;
    {
        std::lock_guard lock(_mutex);
        // Events sent by handlers during this pass land in the emptied queue and wait for the next
        // Update.
        due.swap(_queue);
    }
    for (Pending& entry : due)
    {
        List handlers;
        {
            std::lock_guard lock(_mutex);
            // Looked up at delivery, not at Send, so a handler unbound in between is not called.
            if (auto found = _mainThreadHandlers.find(entry.name); found != _mainThreadHandlers.end())
                handlers = found->second;
        }
        Call(handlers, entry.body);
        // Frees the payload now; otherwise it would live on in the pool.
        entry.body.reset();
    }
    std::lock_guard lock(_mutex);
    for (Pending& entry : due)
        _pool.push_back(std::move(entry));
}

void EventBus::Call(const List& handlers, const std::any& body)
{
    for (const auto& [id, handler] : handlers)
    {
        // Caught per handler, so one that throws does not stop those after it.
        try
        {
            handler(body);
        }
        catch (...)
        {
            Log::Exception(std::current_exception());
        }
    }
}
} // namespace Vorn
