#pragma once

#include "Vorn.Runtime/Utils/Singleton.h"

// The collection event. Its model and windows come with the event itself; until then there is
// nothing to start.
class DiaHuntModule : public Vorn::Singleton<DiaHuntModule>
{
public:
    void InitModule() {}

private:
    friend class Vorn::Singleton<DiaHuntModule>;
    DiaHuntModule() = default;
};
