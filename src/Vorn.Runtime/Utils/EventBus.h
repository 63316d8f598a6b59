#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <any>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Vorn
{
// A string-keyed event bus on the native message host's object. Normal handlers hear Send at
// once, on the sending thread; main-thread handlers hear it on the next frame. Send may be
// called from any thread.
class EventBus : public Engine::Behaviour
{
public:
    using Handler = std::function<void(const std::any&)>;

    static EventBus* Instance();
    // Moves the bus onto another host object (the native message host's by default).
    static EventBus* AttachOnHost(Engine::GameObject* host);

    // Return ids for UnBind / UnBindOnMainThread.
    int Bind(const std::string& name, Handler handler);
    void UnBind(const std::string& name, int id);
    int BindOnMainThread(const std::string& name, Handler handler);
    void UnBindOnMainThread(const std::string& name, int id);

    void Send(const std::string& name, std::any body = {});

protected:
    void Update() override;

private:
    using List = std::vector<std::pair<int, Handler>>;
    struct Pending
    {
        std::string name;
        std::any body;
    };

    static void Call(const List& handlers, const std::any& body);
    int Add(std::map<std::string, List>& lists, const std::string& name, Handler handler);
    void Remove(std::map<std::string, List>& lists, const std::string& name, int id);

    std::mutex _mutex;
    std::map<std::string, List> _handlers;
    std::map<std::string, List> _mainThreadHandlers;
    std::vector<Pending> _queue;
    // Drained entries, kept for reuse so a busy bus does not allocate per event.
    std::vector<Pending> _pool;
    int _nextId = 1;
    static inline Engine::Handle<EventBus> _instance;
};
} // namespace Vorn
