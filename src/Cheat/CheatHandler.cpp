/*
 * Builds the Main window's categories: five objects are created, each then fills its part through
 * the manager, and the vector that owns them goes to the caller.
 */
#include "Cheat/CheatHandler.h"

#include "Cheat/MainCategory_AD.h"
#include "Cheat/MainCategory_Config.h"
#include "Cheat/MainCategory_GameInfo.h"
#include "Cheat/MainCategory_GameModules.h"
#include "Cheat/MainCategory_Time.h"
#include "Cheat/RateCheatCategory.h"

namespace VornFramework
{
std::vector<std::unique_ptr<ICheatCategory>> CheatHandler::Init(CheatController& manager)
{
    std::vector<std::unique_ptr<ICheatCategory>> categories;
    categories.push_back(std::make_unique<MainCategory_GameInfo>());
    categories.push_back(std::make_unique<MainCategory_GameModules>());
    categories.push_back(std::make_unique<MainCategory_Config>());
    categories.push_back(std::make_unique<MainCategory_Time>());
    categories.push_back(std::make_unique<MainCategory_AD>());
    for (auto& category : categories)
        category->InitCategory(manager);
    // A static call with no object behind it, so the returned vector holds five entries for the
    // six categories.
    RateCheatCategory::CheatInit(manager);
    return categories;
}
} // namespace VornFramework
