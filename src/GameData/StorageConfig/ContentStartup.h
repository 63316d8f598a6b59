#pragma once

#include <optional>
#include <string>

namespace VornFramework
{
// How a game run reaches its content server.
class ContentStartup
{
public:
    // Points the content downloads (the content root and the CDN rules, whose fallback host is the
    // host's "fallback/" folder) at a content server, such as the local devserver given by
    // --content-host, and gives the content root ("<host>/"), where the caller keeps the cloud
    // documents too. Call it before anything downloads. Nullopt (logged) for an address the game
    // does not accept (https, or plain http to a loopback host): the run then stays on its
    // packaged and cached files.
    static std::optional<std::string> UseContentHost(const std::string& host);
};
} // namespace VornFramework
