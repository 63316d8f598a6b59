#pragma once

#include "Platform/Web/DesktopUrlOpener.h"
#include "Platform/Web/WebPlatform.h"

#include <memory>
#include <string>
#include <vector>

namespace TestSupport
{
// While it lives, the links the game hands to the system opener are recorded, not opened.
class RecordedLinks
{
public:
    RecordedLinks() { Platform::WebPlatform::SetUrlOpener(_opener); }
    ~RecordedLinks() { Platform::WebPlatform::SetUrlOpener(nullptr); }
    RecordedLinks(const RecordedLinks&) = delete;
    RecordedLinks& operator=(const RecordedLinks&) = delete;

    std::vector<std::string> Opened() const { return _opener->Opened(); }

private:
    std::shared_ptr<Platform::RecordingUrlOpener> _opener = std::make_shared<Platform::RecordingUrlOpener>();
};
} // namespace TestSupport
