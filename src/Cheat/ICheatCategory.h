#pragma once

#include <string>

class CheatController;

namespace VornFramework
{
// One category of the Main cheat window: it adds its rows through the controller.
class ICheatCategory
{
public:
    virtual ~ICheatCategory() = default;
    virtual std::string Category() const = 0;
    virtual void InitCategory(CheatController& manager) = 0;
};
} // namespace VornFramework
