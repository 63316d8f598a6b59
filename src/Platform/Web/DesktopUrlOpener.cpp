#include "Platform/Web/DesktopUrlOpener.h"

#include "Engine/Debug.h"
#include "Engine/Net/UrlRules.h"

#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform
{
bool CheckOpenableLink(const std::string& url, std::string& reason)
{
    // An escaped link never holds a space; one that does was not built by the game.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
    {
        reason = "the link holds control characters or spaces";
        return false;
    }
    std::string scheme = url.substr(0, std::min(url.size(), size_t{7}));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scheme == "mailto:")
    {
        if (url.size() == 7)
        {
            reason = "the mail link names no address";
            return false;
        }
        return true;
    }
    return Engine::UrlRules::CheckServerUrl(url, reason);
}

bool DesktopUrlOpener::OpenURL(const std::string& url)
{
    std::string reason;
    if (!CheckOpenableLink(url, reason))
    {
        Engine::Debug::LogError("[Platform] the link " + Engine::UrlRules::ForLog(url) +
                                " is not opened: " + reason);
        return false;
    }
    return Launch(url);
}

bool DesktopUrlOpener::Launch(const std::string& url)
{
    // Everything the child needs is made before fork: after it only exec and _exit are safe.
    std::string program = "xdg-open";
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = fork();
    if (child < 0)
    {
        Engine::Debug::LogError("[Platform] the link opener could not be started");
        return false;
    }
    if (child == 0)
    {
        // A grandchild runs the opener, so the game never has to wait for it to exit.
        if (fork() == 0)
        {
            execvp(argv[0], argv.data());
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> RecordingUrlOpener::Opened()
{
    std::lock_guard lock(_mutex);
    return _opened;
}

bool RecordingUrlOpener::Launch(const std::string& url)
{
    std::lock_guard lock(_mutex);
    _opened.push_back(url);
    return true;
}
} // namespace Platform
