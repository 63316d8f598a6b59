/*
 * Keeps an object alive across scene loads, and registers that component by name.
 */
#include "VornFramework/Components/DontDestroy.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"

namespace VornFramework
{
void DontDestroy::Start()
{
    Engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void RegisterFoundationComponents()
{
    // Checking first lets this function run again without registering the name twice.
    if (!Engine::ComponentRegistry::IsRegistered("DontDestroy"))
        Engine::ComponentRegistry::Register<DontDestroy>("DontDestroy");
}
} // namespace VornFramework
