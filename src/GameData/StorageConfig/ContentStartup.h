#pragma once

#include <string>

namespace VornFramework
{
// How a game run reaches its content server.
class ContentStartup
{
public:
    // Points the content downloads (the content root and the CDN rules, whose fallback host is the
    // host's "fallback/" folder) and the cloud documents at a content server, such as the local
    // devserver given by --content-host. Call it before anything downloads. False (logged) for an
    // address the game does not accept (https, or plain http to a loopback host): the run then
    // stays on its packaged and cached files.
    static bool UseContentHost(const std::string& host);
};
} // namespace VornFramework
