#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vorn
{
// The ways a MonoSingleton may come to life, tried in the order the attribute lists them.
enum class EMonoSingletonType : int32_t
{
    ExitsInScene = 0,          // the first such component among the loaded objects
    LoadedFromResources = 1,   // an instance of the packaged template at ResourcesLoadPath
    CreateOnNewGameObject = 2, // a new object "(Singleton)<type name>" with the component
};

// How a MonoSingleton type is created. A type declares it as
//   static Vorn::MonoSingletonAttribute SingletonAttribute() { return
//   {EMonoSingletonType::CreateOnNewGameObject}; }
// and subclasses inherit it.
struct MonoSingletonAttribute
{
    MonoSingletonAttribute(EMonoSingletonType createType, bool destroyInstanceOnSceneLoad = false,
                           std::string resourcesPath = {}, bool allowSetInstance = false)
        : SingletonCreateTypes{createType}, DestroyOnLoad(destroyInstanceOnSceneLoad),
          ResourcesLoadPath(std::move(resourcesPath)), AllowSetInstance(allowSetInstance)
    {
    }
    MonoSingletonAttribute(std::vector<EMonoSingletonType> createTypes,
                           bool destroyInstanceOnSceneLoad = false, std::string resourcesPath = {},
                           bool allowSetInstance = false)
        : SingletonCreateTypes(std::move(createTypes)), DestroyOnLoad(destroyInstanceOnSceneLoad),
          ResourcesLoadPath(std::move(resourcesPath)), AllowSetInstance(allowSetInstance)
    {
    }

    std::vector<EMonoSingletonType> SingletonCreateTypes;
    // false keeps the instance's object across scene loads.
    bool DestroyOnLoad = false;
    std::string ResourcesLoadPath;
    bool AllowSetInstance = false;
};
} // namespace Vorn
