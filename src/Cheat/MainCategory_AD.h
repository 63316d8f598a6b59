#pragma once

#include "Cheat/ICheatCategory.h"

namespace VornFramework
{
// "AD": the ad unit ids in use and the mediation service's own debugger.
class MainCategory_AD : public ICheatCategory
{
public:
    std::string Category() const override { return "AD"; }
    void InitCategory(CheatController& manager) override;
};
} // namespace VornFramework
