#pragma once

// Registers the level screen's dialogs and overlays (pause, quit, level end, star label, the
// ad-loading view and the tutorial finger) and their widgets with the component registry.
void RegisterLevelDialogComponents();
