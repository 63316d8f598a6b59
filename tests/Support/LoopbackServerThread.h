#pragma once

#include <httplib.h>

#include <chrono>
#include <thread>

namespace TestSupport
{
// Serves an httplib server on a free 127.0.0.1 port from its own thread. The constructor returns
// only once the server accepts requests: stop() called before listen() has begun is lost, and the
// join in the destructor would then wait for ever.
class LoopbackServerThread
{
public:
    explicit LoopbackServerThread(httplib::Server& server) : _server(server)
    {
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0)
            return;
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServerThread() { Stop(); }

    LoopbackServerThread(const LoopbackServerThread&) = delete;
    LoopbackServerThread& operator=(const LoopbackServerThread&) = delete;

    int Port() const { return _port; }

    void Stop()
    {
        if (!_thread.joinable())
            return;
        _server.stop();
        _thread.join();
    }

private:
    httplib::Server& _server;
    std::thread _thread;
    int _port = 0;
};
} // namespace TestSupport
