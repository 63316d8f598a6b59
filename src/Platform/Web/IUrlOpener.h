#pragma once

#include <string>

namespace Platform
{
// Opens a link with the operating system (the browser, the mail program).
class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;

    // False when the link is refused (not https, http to a loopback host or mailto) or could
    // not be handed over.
    virtual bool OpenURL(const std::string& url) = 0;
};

// What may be opened: https, plain http to a loopback host, and mailto; no control characters
// or spaces.
// False with the reason otherwise.
bool CheckOpenableLink(const std::string& url, std::string& reason);
} // namespace Platform
