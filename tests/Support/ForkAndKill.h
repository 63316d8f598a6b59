#pragma once

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport
{
// Runs body in a forked child and waits for it: true when it ended as told, by a SIGKILL it
// sent itself (a kill at a chosen step) or by exiting with 0. The child shares nothing the test
// checks afterwards but the disk. Under ThreadSanitizer the test runs with die_after_fork=0: the
// child starts threads of its own.
inline constexpr int kChildSeconds = 120;

inline bool RunInChild(const std::function<void()>& body, bool expectKilled)
{
    pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
    {
        body();
        _exit(0);
    }
    // A child that hangs (a fork taken while another thread held a lock) fails the test rather
    // than the whole run.
    int status = 0;
    for (int waited = 0; waitpid(child, &status, WNOHANG) == 0; ++waited)
    {
        if (waited == kChildSeconds * 100)
        {
            ::kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        ::usleep(10000);
    }
    if (expectKilled)
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// For the child: the process ends here, as a phone's OS kills an app, with nothing flushed.
[[noreturn]] inline void KillSelf()
{
    ::kill(::getpid(), SIGKILL);
    for (;;)
        ::pause();
}
} // namespace TestSupport
