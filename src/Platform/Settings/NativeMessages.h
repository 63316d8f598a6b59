#pragma once

#include <functional>
#include <string>

namespace Platform
{
// How plugins answer the game: one text message to a named engine object and method. The SDK's
// message host installs the receiver; a message with none installed is dropped with a log line.
// Safe from any thread: the receiver brings the message to the main thread itself.
class NativeMessages
{
public:
    using Receiver = std::function<void(const std::string& objectName, const std::string& method,
                                        const std::string& message)>;

    static void Send(const std::string& objectName, const std::string& method, const std::string& message);
    static void SetReceiver(Receiver receiver);
};
} // namespace Platform
