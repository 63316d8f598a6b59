// devserver: the content server for local play and tests, on a loopback port.
//   devserver --content DIR [--port N] [--documents FILE] [--port-file FILE] [--fault JSON]...
// Serves DIR, holds the cloud documents of FILE (default DIR/documents.json when it exists) and
// prints "devserver listening on http://127.0.0.1:<port>/". Stops on SIGINT or SIGTERM.
#include "ContentServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{
int Usage(const char* problem)
{
    std::fprintf(stderr,
                 "%s\nusage: devserver --content DIR [--port N] [--documents FILE] [--port-file FILE] "
                 "[--fault JSON]...\n",
                 problem);
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    Devserver::ContentServer::Options options;
    std::string portFile;
    std::vector<Devserver::Fault> faults;
    bool documentsGiven = false;
    for (int i = 1; i < argc; ++i)
    {
        std::string arg = argv[i];
        if (i + 1 >= argc)
            return Usage(("missing value after " + arg).c_str());
        std::string value = argv[++i];
        if (arg == "--content")
            options.contentDir = value;
        else if (arg == "--port")
            options.port = std::atoi(value.c_str());
        else if (arg == "--documents")
        {
            options.documentsFile = value;
            documentsGiven = true;
        }
        else if (arg == "--port-file")
            portFile = value;
        else if (arg == "--fault")
        {
            std::string error;
            auto fault = Devserver::Fault::FromJson(value, error);
            if (!fault)
                return Usage(("bad --fault: " + error).c_str());
            faults.push_back(std::move(*fault));
        }
        else
            return Usage(("unknown option " + arg).c_str());
    }
    if (options.contentDir.empty() || !std::filesystem::is_directory(options.contentDir))
        return Usage("--content must name a folder");
    if (!documentsGiven && std::filesystem::exists(options.contentDir / "documents.json"))
        options.documentsFile = options.contentDir / "documents.json";

    // Signals are taken by sigwait below, not by a handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Devserver::ContentServer server(options);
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
        std::ofstream out(portFile, std::ios::trunc);
        out << server.Port() << "\n";
    }
    std::printf("devserver listening on %s\n", server.RootUrl().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
