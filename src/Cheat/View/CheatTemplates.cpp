#include "Cheat/View/CheatTemplates.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Vorn.Runtime/Log/Log.h"

#include <filesystem>
#include <string>

namespace VornFramework
{
Engine::GameObject* InstantiateCheatTemplate(std::string_view name, Engine::GameObject* parent)
{
    const std::string key = "Resources/" + std::string(name);
    std::error_code ec;
    // A template once loaded stays cached; a missing one is not, so it is looked for again.
    if (!std::filesystem::exists(std::filesystem::path(Engine::Application::AssetsPath()) / (key + ".json"),
                                 ec))
    {
        Vorn::Log::E("Cheat", "the cheat menu's template \"{0}\" is missing", name);
        return nullptr;
    }
    auto objectTemplate = Engine::ObjectTemplate::Load(key);
    if (!objectTemplate->IsValid())
    {
        Vorn::Log::E("Cheat", "the cheat menu's template \"{0}\" is broken", name);
        return nullptr;
    }
    return objectTemplate->Instantiate(parent);
}
} // namespace VornFramework
