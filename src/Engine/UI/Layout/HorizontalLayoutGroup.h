#pragma once

#include "Engine/UI/Layout/HorizontalOrVerticalLayoutGroup.h"

namespace Engine
{
// Children side by side, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};
} // namespace Engine
