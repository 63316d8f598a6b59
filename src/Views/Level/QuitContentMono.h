#pragma once

#include "Engine/Core/Behaviour.h"

// A warning panel of the quit dialog: what leaving the level would throw away.
class QuitContentMono : public Engine::Behaviour
{
public:
    // isQuit: leaving for home (else a restart); chooses the texts.
    virtual void RefreshCommonQuit(bool isQuit) = 0;
};
