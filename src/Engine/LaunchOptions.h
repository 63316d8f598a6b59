#pragma once

#include <optional>
#include <string>

namespace Engine
{
// The game's command line:
//   --headless          no window; fixed time step, as fast as it goes
//   --frames N          stop after N frames
//   --data-dir DIR      the persistent data folder
//   --screenshot FILE   save the last frame as PNG (headless too, drawn offscreen)
//   --content-host URL  the content server to download from
//   --store-file FILE   the local test store's purchases (kept outside the data folder)
//   --help              print the usage and stop
struct LaunchOptions
{
    bool help = false;
    bool headless = false;
    int frames = 0;
    std::string dataDir;
    std::string screenshot;
    std::string contentHost;
    std::string storeFile;

    // Nothing (with the reason in error) for an unknown option or a missing or bad value.
    static std::optional<LaunchOptions> Parse(int argc, const char* const* argv,
                                              std::string* error = nullptr);
    static const char* Usage();

    // The options the game was started with (defaults until the executable sets them).
    static const LaunchOptions& Current();
    static void SetCurrent(LaunchOptions options);
};
} // namespace Engine
