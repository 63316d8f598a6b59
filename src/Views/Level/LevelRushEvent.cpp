#include "Views/Level/LevelRushEvent.h"

namespace
{
std::unique_ptr<LevelRushEvent>& Installed()
{
    static std::unique_ptr<LevelRushEvent> event = std::make_unique<LevelRushEvent>();
    return event;
}
} // namespace

LevelRushEvent& LevelRushEvent::Current()
{
    return *Installed();
}

void LevelRushEvent::Install(std::unique_ptr<LevelRushEvent> event)
{
    Installed() = event ? std::move(event) : std::make_unique<LevelRushEvent>();
}
