#pragma once

#include "Platform/Web/IUrlOpener.h"

#include <mutex>
#include <vector>

namespace Platform
{
// The desktop's opener: "xdg-open <link>" started directly (execvp, no shell, so nothing in the
// link is ever read as a command), not waited for.
class DesktopUrlOpener : public IUrlOpener
{
public:
    bool OpenURL(const std::string& url) override;

protected:
    // Hands an accepted link over; false when that failed.
    virtual bool Launch(const std::string& url);
};

// Test double: records the accepted links instead of opening them.
class RecordingUrlOpener : public DesktopUrlOpener
{
public:
    std::vector<std::string> Opened();

protected:
    bool Launch(const std::string& url) override;

private:
    std::mutex _mutex;
    std::vector<std::string> _opened;
};
} // namespace Platform
