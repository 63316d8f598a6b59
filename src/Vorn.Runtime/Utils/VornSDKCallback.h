#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn
{
// The native message host: the component on the object "VornCallback" (method "OnCallback")
// through which the maker's plugins answer. Created on first use and kept across scene loads.
// Main thread; plugins on other threads hand their messages in with Post.
class VornSDKCallback : public Engine::Behaviour
{
public:
    static constexpr const char* ObjectName = "VornCallback";
    static constexpr const char* MethodName = "OnCallback";

    using Handler = std::function<void(const std::string&)>;

    static VornSDKCallback* Instance();
    // Thread-safe: the message reaches OnCallback on the main thread, on a later frame.
    static void Post(std::string message);

    // Returns an id for RemoveCallback.
    int AddCallback(Handler handler);
    void RemoveCallback(int id);
    // Calls every handler with the message, in the order they were added; a handler that throws
    // is logged and the others still hear it.
    void OnCallback(const std::string& message);

private:
    std::vector<std::pair<int, Handler>> _handlers;
    int _nextId = 1;
    static inline Engine::Handle<VornSDKCallback> _instance;
};
} // namespace Vorn
