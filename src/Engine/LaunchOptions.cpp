/*
 * Turns the command line into a LaunchOptions value and keeps one such value for the whole
 * process. Parse builds its result without touching the kept one; only SetCurrent replaces that,
 * and Current returns a reference to it. The kept value has no lock, so set it before other
 * threads read it.
 */
#include "Engine/LaunchOptions.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace Engine
{
namespace
{
LaunchOptions& CurrentOptions()
{
    static LaunchOptions options;
    return options;
}
} // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(int argc, const char* const* argv, std::string* error)
{
    auto fail = [error](std::string reason) -> std::optional<LaunchOptions>
    {
        if (error)
            *error = std::move(reason);
        return std::nullopt;
    };
    LaunchOptions options;
    for (int i = 1; i < argc; ++i)
    {
        std::string_view arg = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option; a missing or empty one fails.
        auto value = [&](std::string& out) -> bool
        {
            if (i + 1 >= argc || std::strlen(argv[i + 1]) == 0)
                return false;
            out = argv[++i];
            return true;
        };
        // Parsing goes on after --help, so a bad option behind it still fails.
        if (arg == "--help" || arg == "-h")
            options.help = true;
        else if (arg == "--headless")
            options.headless = true;
        else if (arg == "--frames")
        {
            std::string text;
            if (!value(text))
                return fail("--frames needs a number");
            int frames = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
            // The whole text must be the number: "12x" stops at the x and fails, "-5" parses but
            // is negative, and a number too big for int sets ec. 0 is accepted.
            if (ec != std::errc() || end != text.data() + text.size() || frames < 0)
                return fail("--frames needs a whole number of frames, not \"" + text + "\"");
            options.frames = frames;
        }
        else if (arg == "--data-dir")
        {
            if (!value(options.dataDir))
                return fail("--data-dir needs a folder");
        }
        else if (arg == "--screenshot")
        {
            if (!value(options.screenshot))
                return fail("--screenshot needs a file name");
        }
        else if (arg == "--content-host")
        {
            if (!value(options.contentHost))
                return fail("--content-host needs a URL");
        }
        else if (arg == "--store-file")
        {
            if (!value(options.storeFile))
                return fail("--store-file needs a file name");
        }
        else
            return fail("unknown option \"" + std::string(arg) + "\"");
    }
    return options;
}

const char* LaunchOptions::Usage()
{
    return "usage: quorvelantix [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE] "
           "[--content-host URL] [--store-file FILE] [--help]";
}

const LaunchOptions& LaunchOptions::Current()
{
    return CurrentOptions();
}

void LaunchOptions::SetCurrent(LaunchOptions options)
{
    CurrentOptions() = std::move(options);
}
} // namespace Engine
