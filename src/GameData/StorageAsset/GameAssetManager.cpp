/*
 * Stores loaded resources by path and opened bundles by file path, so a repeated request returns
 * the object already held. The typed loaders all go through LoadAsset, which on a miss calls the
 * ResourceLoader of that type and keeps the result with its release call. RemoveAsset and Unload
 * take entries out of the map before running that call. Bundles have a map and a removal of their
 * own.
 */
#include "GameData/StorageAsset/GameAssetManager.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Vorn.Runtime/Log/Log.h"

namespace GameModules
{
namespace Internal
{
template <>
std::shared_ptr<const Engine::Asset> ResourceLoader<const Engine::Asset>::Load(const std::string& path)
{
    auto& catalogue = Engine::AssetCatalogue::Default();
    if (!catalogue.Contains(path))
        return nullptr;
    auto asset = catalogue.Load(path);
    if (asset && asset->IsValid())
        return asset;
    // LoadAsset caches nothing when it gets null, so no later removal would give this asset back;
    // it has to happen here.
    catalogue.Release(asset);
    return nullptr;
}

// Of the four loaders only this one gives something back by path; the Release of the others does
// nothing.
template <> void ResourceLoader<const Engine::Asset>::Release(const std::string& path)
{
    Engine::AssetCatalogue::Default().Release(path);
}

template <>
std::shared_ptr<const Engine::ObjectTemplate>
ResourceLoader<const Engine::ObjectTemplate>::Load(const std::string& path)
{
    auto loaded = Engine::ObjectTemplate::Load(path);
    return loaded && loaded->IsValid() ? loaded : nullptr;
}

template <> void ResourceLoader<const Engine::ObjectTemplate>::Release(const std::string&) {}

template <> std::shared_ptr<Engine::Sprite> ResourceLoader<Engine::Sprite>::Load(const std::string& path)
{
    auto sprite = Engine::SpriteAtlas::Resolve(path);
    // A blank sprite counts as missing, so LoadAsset logs the path instead of caching the blank.
    return sprite && !sprite->IsBlank() ? sprite : nullptr;
}

template <> void ResourceLoader<Engine::Sprite>::Release(const std::string&) {}

template <>
std::shared_ptr<Engine::SpriteAtlas> ResourceLoader<Engine::SpriteAtlas>::Load(const std::string& path)
{
    return Engine::SpriteAtlas::Load(path);
}

template <> void ResourceLoader<Engine::SpriteAtlas>::Release(const std::string&) {}
} // namespace Internal

std::shared_ptr<const Engine::ObjectTemplate> GameAssetManager::LoadPrefab(const std::string& assetPath)
{
    return Instance().LoadAsset<const Engine::ObjectTemplate>(assetPath);
}

std::shared_ptr<Engine::Sprite> GameAssetManager::LoadSprite(const std::string& assetPath)
{
    return Instance().LoadAsset<Engine::Sprite>(assetPath);
}

std::shared_ptr<Engine::SpriteAtlas> GameAssetManager::LoadSpriteAtlas(const std::string& assetPath)
{
    return Instance().LoadAsset<Engine::SpriteAtlas>(assetPath);
}

std::shared_ptr<Engine::Sprite> GameAssetManager::LoadSpriteFromAtlas(const std::string& atlasPath,
                                                                      const std::string& spriteName)
{
    // Only the atlas enters the cache, under its own path; the sprite is asked of it anew at each
    // call. To let go of what was loaded here, remove the atlas path.
    auto atlas = LoadSpriteAtlas(atlasPath);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

Engine::GameObject* GameAssetManager::LoadAndInstantiatePrefab(const std::string& assetPath,
                                                               Engine::GameObject* parent)
{
    // The template stays cached after the build, so further instances of the same path need no new
    // load.
    auto prefab = LoadAsset<const Engine::ObjectTemplate>(assetPath);
    return prefab ? prefab->Instantiate(parent) : nullptr;
}

void GameAssetManager::RemoveAsset(const std::string& assetPath)
{
    auto found = _loadedAssetsMap.find(assetPath);
    if (found == _loadedAssetsMap.end())
        return;
    // Moving the entry out first means a release that calls back into the manager no longer finds
    // it, and the object stays alive until its release has run.
    Cached cached = std::move(found->second);
    _loadedAssetsMap.erase(found);
    if (cached.object && cached.release)
        cached.release();
}

void GameAssetManager::RemoveAsset(const std::shared_ptr<const void>& object)
{
    if (!object)
        return;
    for (const auto& [path, cached] : _loadedAssetsMap)
    {
        // Compares addresses, not contents. The search runs in path order, so an object cached
        // under two paths loses the one that sorts first.
        if (cached.object == object)
        {
            // The path refers to the key inside the entry about to be erased, so the callee gets a
            // copy. Returning at once matters too, as the loop's iterator is invalid after the
            // erase.
            RemoveAsset(std::string(path));
            return;
        }
    }
}

std::shared_ptr<AssetBundle> GameAssetManager::LoadAssetBundle(const std::filesystem::path& bundlePath)
{
    // The key is the path as written, so "a/b" and "a/./b" are held as two entries.
    const std::string key = bundlePath.string();
    if (auto found = _loadedABMap.find(key); found != _loadedABMap.end())
    {
        // A holder may have called Unload on the bundle itself while it was still listed here.
        // Such an entry is dropped and the file opened again.
        if (found->second && found->second->IsLoaded())
            return found->second;
        _loadedABMap.erase(found);
    }
    auto bundle = AssetBundle::LoadFromFile(bundlePath);
    if (!bundle)
    {
        Vorn::Log::E(TAG, "请确认" + key + "确实是AssetBundle资源文件");
        return nullptr;
    }
    _loadedABMap[key] = bundle;
    return bundle;
}

void GameAssetManager::RemoveAssetBundle(const std::shared_ptr<AssetBundle>& bundle,
                                         bool unloadAllLoadedObjects)
{
    if (!bundle)
        return;
    for (auto it = _loadedABMap.begin(); it != _loadedABMap.end(); ++it)
    {
        if (it->second == bundle)
        {
            _loadedABMap.erase(it);
            break;
        }
    }
    // Runs even for a bundle that was not in the map, so one opened directly through LoadFromFile
    // can be handed in as well.
    bundle->Unload(unloadAllLoadedObjects);
}

void GameAssetManager::Unload()
{
    // The entries move to a local map before any release runs, so a release that calls back cannot
    // disturb the loop. The clear is needed because a moved-from map is not guaranteed to be
    // empty.
    auto cached = std::move(_loadedAssetsMap);
    _loadedAssetsMap.clear();
    for (auto& [path, entry] : cached)
    {
        if (entry.object && entry.release)
            entry.release();
    }
}

void GameAssetManager::LogEmptyPath()
{
    Vorn::Log::E(TAG, "LoadAsset assetPath is null or empty");
}

// A failed load leaves no entry, so each further request for the path tries again and logs again.
void GameAssetManager::LogMissing(const std::string& assetPath)
{
    Vorn::Log::E(TAG, "assetPath:" + assetPath + " Load Asset is null!!");
}

// Reached, for example, when a path cached as a Sprite is asked for as a SpriteAtlas. The stored
// entry stays; RemoveAsset frees the path for the other type.
void GameAssetManager::LogWrongType(const std::string& assetPath)
{
    Vorn::Log::E(TAG, "assetPath:" + assetPath + " is cached as another asset type");
}
} // namespace GameModules
