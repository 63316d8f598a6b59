/*
 * Keeps an opened bundle together with its file path and serves its entries until Unload.
 * Instantiate relies on LoadTemplate and that on Read, so after Unload all three find nothing.
 */
#include "GameData/StorageAsset/AssetBundle.h"

#include "Engine/Assets/BundleScope.h"
#include "Engine/Core/ObjectTemplate.h"

#include <utility>

namespace GameModules
{
AssetBundle::AssetBundle(std::filesystem::path file, Engine::Bundle bundle)
    : _file(std::move(file)), _bundle(std::make_shared<const Engine::Bundle>(std::move(bundle)))
{
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file)
{
    auto bundle = Engine::Bundle::Open(file);
    if (!bundle)
        return nullptr;
    // The constructor is private and out of make_shared's reach, hence the plain new.
    return std::shared_ptr<AssetBundle>(new AssetBundle(file, std::move(*bundle)));
}

std::optional<std::string_view> AssetBundle::Read(std::string_view name) const
{
    if (!_bundle)
        return std::nullopt;
    return _bundle->Read(name);
}

std::shared_ptr<const Engine::ObjectTemplate> AssetBundle::LoadTemplate(std::string_view name) const
{
    std::string key(name);
    auto text = Read(key);
    if (!text)
        text = Read(key + ".json");
    if (!text)
        return nullptr;
    return Engine::ObjectTemplate::FromText(*text, _file.filename().string() + "/" + key);
}

Engine::GameObject* AssetBundle::Instantiate(std::string_view name, Engine::GameObject* parent) const
{
    auto found = LoadTemplate(name);
    if (!found)
        return nullptr;
    // The scope must be alive while the template is built, so that its references name this
    // bundle's entries.
    Engine::BundleScope scope(_bundle);
    return found->Instantiate(parent);
}

void AssetBundle::Unload(bool)
{
    // This gives up only this object's share; a video player still holding the bundle keeps it
    // alive.
    _bundle.reset();
}
} // namespace GameModules
