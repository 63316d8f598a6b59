#include "Features/LevelRush/LevelRushModule.h"

namespace
{
std::unique_ptr<LevelRushEvent>& Installed()
{
    static std::unique_ptr<LevelRushEvent> event = std::make_unique<LevelRushEvent>();
    return event;
}
} // namespace

LevelRushEvent& LevelRushModule::Event()
{
    return *Installed();
}

void LevelRushModule::SetEvent(std::unique_ptr<LevelRushEvent> event)
{
    Installed() = event ? std::move(event) : std::make_unique<LevelRushEvent>();
}
