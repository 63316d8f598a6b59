#pragma once

namespace TileGamePlay
{
// Registers the level screen's component types (screens, board drawing, tile views, effects,
// booster buttons) with the engine's component registry.
void RegisterLevelComponents();
} // namespace TileGamePlay
