#include "Engine/Core/CoreComponents.h"

namespace Engine
{
// Every object carries its RectTransform, configured by a template's "rect"; the core has no
// other component types for templates yet.
void RegisterCoreComponents() {}
} // namespace Engine
