#pragma once

#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace TestSupport
{
// The game executable beside the test program.
inline std::string GameExecutable()
{
    std::error_code ec;
    return (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "quorvelantix").string();
}

// Exit code of the game run with these arguments, its environment this process's plus extraEnv
// ("NAME=value"), or -1 when it did not exit normally.
inline int RunGame(std::vector<std::string> args, std::vector<std::string> extraEnv = {})
{
    std::string exe = GameExecutable();
    args.insert(args.begin(), exe);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The extra entries come first: the first of two equal names is the one read.
    std::vector<char*> envp;
    for (std::string& e : extraEnv)
        envp.push_back(e.data());
    for (char** e = environ; *e; ++e)
        envp.push_back(*e);
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace TestSupport
