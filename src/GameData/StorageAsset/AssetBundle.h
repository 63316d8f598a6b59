#pragma once

#include "Engine/Assets/Bundle.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class GameObject;
class ObjectTemplate;
} // namespace Engine

namespace GameModules
{
// A bundle file loaded for use: its verified entries until it is unloaded. Templates and pictures
// taken from it are copies, so what was built from it stays when it goes.
class AssetBundle
{
public:
    // Null when the file is missing or is no valid bundle (logged by the bundle reader).
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return _file; }
    bool IsLoaded() const { return _bundle != nullptr; }
    bool Contains(std::string_view name) const { return _bundle && _bundle->Contains(name); }
    std::optional<std::string_view> Read(std::string_view name) const;
    // The template stored as "<name>" or "<name>.json"; null when there is none.
    std::shared_ptr<const Engine::ObjectTemplate> LoadTemplate(std::string_view name) const;

    // The template named so built under parent, its picture and clip references naming this
    // bundle's entries; null when there is no such template.
    Engine::GameObject* Instantiate(std::string_view name, Engine::GameObject* parent) const;

    // Drops the entries. Objects already built from it are independent of it and stay either way;
    // the flag is kept for the callers that state they no longer need them.
    void Unload(bool unloadAllLoadedObjects);

private:
    AssetBundle(std::filesystem::path file, Engine::Bundle bundle);

    std::filesystem::path _file;
    // Shared with the video players built from it, which read their frames when they prepare.
    std::shared_ptr<const Engine::Bundle> _bundle;
};
} // namespace GameModules
