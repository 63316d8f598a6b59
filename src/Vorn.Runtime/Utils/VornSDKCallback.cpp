/*
 * Carries plugin messages to registered handlers on the main thread. The receiver that Instance
 * installs when it creates the host filters by object and method name and hands matches to Post,
 * which queues a task that finds the host and calls OnCallback.
 */
#include "Vorn.Runtime/Utils/VornSDKCallback.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Platform/Settings/NativeMessages.h"
#include "Vorn.Runtime/Log/Log.h"

#include <algorithm>
#include <exception>

namespace Vorn
{
VornSDKCallback* VornSDKCallback::Instance()
{
    if (!_instance)
    {
        Engine::GameObject* object = Engine::GameObject::Create(ObjectName);
        Engine::GameObject::DontDestroyOnLoad(object);
        _instance = Engine::Handle<VornSDKCallback>(object->AddComponent<VornSDKCallback>());
        // Plugins answer by name; only this object and method are served.
        Platform::NativeMessages::SetReceiver(
            [](const std::string& objectName, const std::string& method, const std::string& message)
            {
                if (objectName == ObjectName && method == MethodName)
                    Post(message);
            });
    }
    return _instance.Get();
}

void VornSDKCallback::Post(std::string message)
{
    Engine::MainThreadQueue::Post(
        [message = std::move(message)]
        {
            // Instance is called inside the task, so the host is looked up, and created if need
            // be, on the main thread rather than the posting one.
            if (VornSDKCallback* host = Instance())
                host->OnCallback(message);
        });
}

int VornSDKCallback::AddCallback(Handler handler)
{
    // An empty handler still uses up an id but is not stored; removing such an id later simply
    // matches nothing.
    int id = _nextId++;
    if (handler)
        _handlers.emplace_back(id, std::move(handler));
    return id;
}

void VornSDKCallback::RemoveCallback(int id)
{
    std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
}

void VornSDKCallback::OnCallback(const std::string& message)
{
    // A copy: handlers may add or remove handlers while they run.
    auto handlers = _handlers;
    // A handler removed during this round is still called in it, and one added during it first
    // hears the next message.
    for (const auto& [id, handler] : handlers)
    {
        try
        {
            handler(message);
        }
        catch (...)
        {
            Log::Exception(std::current_exception());
        }
    }
}
} // namespace Vorn
