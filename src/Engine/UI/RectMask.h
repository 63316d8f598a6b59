#pragma once

#include "Engine/UI/UIBehaviour.h"

namespace Engine
{
// Clips everything below it to its rectangle (drawing and raycasts). A turned mask clips to the
// rectangle's screen bounds.
class RectMask final : public UIBehaviour
{
public:
    RectMask() : UIBehaviour(EUIRole::RectMask) {}
};
} // namespace Engine
