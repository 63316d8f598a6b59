#pragma once

#include "Vorn.Runtime/Utils/Singleton.h"

// The win-streak event. Its creation starts it; the event's model and windows come with the
// event itself, so for now there is nothing to start.
class LevelRushModule : public Vorn::Singleton<LevelRushModule>
{
private:
    friend class Vorn::Singleton<LevelRushModule>;
    LevelRushModule() = default;
};
