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

    // Until the SDK's start-up chain runs the remote configuration: when none runs yet, builds the
    // game's default remote values and starts one whose successful fetch raises the fetch-success
    // hook. Called before the configs are built, as the launch does, so that the defaults hold
    // the game's own entries alone; the first fetch completes on a later frame, when they exist.
    static void StartRemoteConfiguration();

    // The part of the launch that keeps the level file fresh: builds the CDN rules and the level
    // store when the registry has none, and starts the remote configuration when nothing has. A
    // run without a content server finds no update stamp and keeps its files.
    static void StartLevelRefresh();
};
} // namespace VornFramework
