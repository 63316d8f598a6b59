#pragma once

#include "Features/LevelRush/LevelRushEvent.h"
#include "Vorn.Runtime/Utils/Singleton.h"

#include <memory>

// The win-streak event. Its creation starts it; the event's model and windows come with the
// event itself, so for now there is nothing to start.
class LevelRushModule : public Vorn::Singleton<LevelRushModule>
{
public:
    // What the level screens ask of the streak; closed until the event installs its answers.
    static LevelRushEvent& Event();
    // Null puts the closed answers back.
    static void SetEvent(std::unique_ptr<LevelRushEvent> event);

private:
    friend class Vorn::Singleton<LevelRushModule>;
    LevelRushModule() = default;
};
