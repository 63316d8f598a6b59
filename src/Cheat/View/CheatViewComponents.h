#pragma once

namespace VornFramework
{
// Registers the cheat menu's template components: "CheatOpenButton", "UIDragObject",
// "SliderValueGetter" and the window views "MainWindowUI" and "LevelWindow".
void RegisterCheatComponents();
} // namespace VornFramework
