#pragma once

#include "Engine/Core/Handle.h"
#include "Views/Level/QuitContentMono.h"

namespace Engine
{
class Text;
}

// The win-streak warning of the quit dialog: leaving now breaks the running streak.
class LevelRushQuit : public QuitContentMono
{
public:
    void RefreshCommonQuit(bool isQuit) override;

    Engine::Handle<Engine::Text> TxtWarn;
};
