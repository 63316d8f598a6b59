#pragma once

#include <memory>
#include <vector>

class CheatController;

namespace VornFramework
{
class ICheatCategory;

// Fills the Main window with its six categories, in bar order.
struct CheatHandler
{
    static std::vector<std::unique_ptr<ICheatCategory>> Init(CheatController& manager);
};
} // namespace VornFramework
