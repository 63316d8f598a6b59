#pragma once

// Registers the curtain, loading view, message box and toast with their template fields.
void RegisterCommonViewComponents();
// Points the level loader's curtain and toast at these views.
void InstallCommonViewHooks();
