/*
 * Hands a plugin's message to the one installed receiver, on the sender's thread. The receiver is
 * copied under the mutex and called after release, so it may itself call Send or SetReceiver
 * without deadlock.
 */
#include "Platform/Settings/NativeMessages.h"

#include "Engine/Debug.h"

#include <mutex>

namespace Platform
{
namespace
{
std::mutex gMutex;
NativeMessages::Receiver gReceiver;
} // namespace

void NativeMessages::Send(const std::string& objectName, const std::string& method,
                          const std::string& message)
{
    Receiver receiver;
    {
        std::lock_guard lock(gMutex);
        receiver = gReceiver;
    }
    if (!receiver)
    {
        Engine::Debug::LogWarning("[Platform] no receiver for messages to " + objectName + "." + method);
        return;
    }
    receiver(objectName, method, message);
}

// An empty receiver uninstalls the current one.
void NativeMessages::SetReceiver(Receiver receiver)
{
    std::lock_guard lock(gMutex);
    gReceiver = std::move(receiver);
}
} // namespace Platform
