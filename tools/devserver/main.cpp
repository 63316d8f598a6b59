// devserver: the content server for local play and tests, on a loopback port (devserver --help).
// Prints "devserver listening on http://127.0.0.1:<port>/" once it serves.
#include "CommandLine.h"
#include "ContentServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// Exits with Parse's code or the refusal's before any server exists, with 1 when Start fails, and
// with 0 after a stop signal.
int main(int argc, char** argv)
{
    Devserver::ContentServer::Options options;
    std::string contentDir;
    std::string documentsFile;
    std::string portFile;
    std::vector<Devserver::Fault> faults;
    Tools::CommandLine commandLine(
        "devserver",
        "--content DIR [--documents FILE] [--port N] [--port-file FILE] [--fault JSON]...\n"
        "Serves DIR on 127.0.0.1 (a free port unless --port; the port is written to --port-file) and\n"
        "holds the cloud documents of FILE, which lies outside DIR (without it they live in memory).\n"
        "A fault: {\"path\": \"/x\", \"status\": 500, \"delay_ms\": 0, \"truncate\": 10, \"body\": \"...\", "
        "\"times\": 1}.\n"
        "Stops on SIGINT or SIGTERM.");
    // Without --port, options.port keeps its default 0, which asks for a free port; the range 1 to
    // 65535 applies to a given value.
    commandLine.Text("--content", contentDir)
        .Text("--documents", documentsFile)
        .Number("--port", options.port, 1, 65535)
        .Text("--port-file", portFile)
        .Option("--fault",
                [&](const std::string& value, std::string& error)
                {
                    // Parsed while the options are read, so a malformed fault ends the run before
                    // the server starts.
                    auto fault = Devserver::Fault::FromJson(value, error);
                    if (fault)
                        faults.push_back(std::move(*fault));
                    return fault.has_value();
                });
    if (auto done = commandLine.Parse(argc, argv))
        return *done;
    options.contentDir = contentDir;
    options.documentsFile = documentsFile;
    if (options.contentDir.empty() || !std::filesystem::is_directory(options.contentDir))
        return commandLine.Refuse("--content must name a folder");

    // Signals are taken by sigwait below, not by a handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so this must come before Start.
    // Otherwise a signal could land on a server thread and kill the process without reaching Stop.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Devserver::ContentServer server(options);
    // Added before Start so that the very first request already meets them.
    for (auto& fault : faults)
        server.AddFault(std::move(fault));
    std::string error;
    if (!server.Start(&error))
    {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 1;
    }
    if (!portFile.empty())
    {
        // Written only after Start succeeded, when the port is bound.
        std::ofstream out(portFile, std::ios::trunc);
        out << server.Port() << "\n";
    }
    std::printf("devserver listening on %s\n", server.RootUrl().c_str());
    // Output to a pipe is buffered, so without the flush a waiting parent process might not see
    // the line while sigwait blocks.
    std::fflush(stdout);

    int received = 0;
    // A signal sent during startup stayed pending and is taken here at once.
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
