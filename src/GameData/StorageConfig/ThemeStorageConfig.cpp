/*
 * Builds the theme store on first request and registers it with GameConfig, so later calls find
 * the same one.
 */
#include "GameData/StorageConfig/ThemeStorageConfig.h"

#include "GameData/Config/GameConfig.h"
#include "GameData/StorageConfig/StorageConfigImpl.h"

namespace VornFramework
{
// Emits the template's members here, where their definitions are visible.
template class StorageConfig<ThemeConfig>;

std::shared_ptr<ThemeStorageConfig> ThemeStorageConfig::Instance()
{
    auto store = GameConfig::Instance().GetConfig<ThemeStorageConfig>();
    if (!store)
    {
        store = StorageConfigBase::Create<ThemeStorageConfig>();
        GameConfig::Instance().RegisterConfig(store);
    }
    return store;
}
} // namespace VornFramework
