#pragma once

namespace Engine
{
// Registers the component types of the object core with ComponentRegistry.
void RegisterCoreComponents();
} // namespace Engine
