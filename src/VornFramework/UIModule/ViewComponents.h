#pragma once

namespace VornFramework
{
// Registers the view manager and the game's widgets (button animation, toggle, coin label,
// safe-area panels, screen scale adapter, spinner, fitters, animation chain) with the engine's component
// registry, with their template fields.
void RegisterViewComponents();
} // namespace VornFramework
