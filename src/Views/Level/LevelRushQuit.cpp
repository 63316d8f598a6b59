#include "Views/Level/LevelRushQuit.h"

#include "Engine/UI/Text.h"
#include "GameData/ILUtil.h"

void LevelRushQuit::RefreshCommonQuit(bool isQuit)
{
    if (Engine::Text* warn = TxtWarn.Get())
        warn->SetText(VornFramework::ILUtil::Translate(isQuit ? "level_rush_quit_warning"
                                                              : "level_rush_restart_warning"));
}
