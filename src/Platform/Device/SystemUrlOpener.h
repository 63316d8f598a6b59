#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform
{
// Hands a link to the system (the mail app, the app store page in the browser). Only "mailto:"
// and "https:" links without control characters or spaces pass; the program is started with the
// link as its one argument, never through a shell. Tests record the links with their own opener.
class SystemUrlOpener
{
public:
    using Opener = std::function<void(const std::string& url)>;

    // True when the link was handed on; a refused link is logged by its scheme only (a mail link
    // carries the player's text).
    static bool Open(const std::string& url);
    static bool IsAllowed(std::string_view url);
    // An empty opener goes back to the system's ("xdg-open").
    static void SetOpener(Opener opener);
};
} // namespace Platform
