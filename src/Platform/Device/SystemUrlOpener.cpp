/*
 * Checks a link against the allowed schemes and characters, then hands it to the opener that was
 * set or, with none set, to an xdg-open child process. The opener is shared by the whole process
 * and guarded by gMutex.
 */
#include "Platform/Device/SystemUrlOpener.h"

#include "Engine/Debug.h"

#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace Platform
{
namespace
{
std::mutex gMutex;
SystemUrlOpener::Opener gOpener;

void SpawnSystemOpener(const std::string& url)
{
    std::vector<char*> argv = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0)
        return Engine::Debug::LogWarning("[Url] No system opener (xdg-open) to hand the link to");
    // The opener returns at once; reap it so it leaves no zombie.
    int status = 0;
    waitpid(pid, &status, 0);
}

std::string_view SchemeOf(std::string_view url)
{
    // "tel:123" gives "tel"; a text without a colon gives "none".
    const auto colon = url.find(':');
    return colon == std::string_view::npos ? std::string_view("none") : url.substr(0, colon);
}
} // namespace

bool SystemUrlOpener::IsAllowed(std::string_view url)
{
    const bool knownScheme = url.starts_with("mailto:") || url.starts_with("https://");
    if (!knownScheme)
        return false;
    // Read as unsigned, UTF-8 bytes from 0x80 up pass; as negative chars they would count as below
    // 0x20.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f)
            return false;
    return true;
}

bool SystemUrlOpener::Open(const std::string& url)
{
    if (!IsAllowed(url))
    {
        Engine::Debug::LogWarning("[Url] Refused a link with scheme \"" +
                                  std::string(SchemeOf(url).substr(0, 16)) +
                                  "\": only mailto and https links without spaces are opened");
        return false;
    }
    Opener opener;
    {
        // Copied under the lock and called after it is released, so an opener may itself call
        // SetOpener without a deadlock.
        std::lock_guard lock(gMutex);
        opener = gOpener;
    }
    if (opener)
        opener(url);
    else
        SpawnSystemOpener(url);
    return true;
}

void SystemUrlOpener::SetOpener(Opener opener)
{
    std::lock_guard lock(gMutex);
    gOpener = std::move(opener);
}
} // namespace Platform
