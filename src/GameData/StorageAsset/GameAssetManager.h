#pragma once

#include "GameData/StorageAsset/AssetBundle.h"
#include "VornFramework/Singleton/Singleton.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine
{
class Asset;
class GameObject;
class ObjectTemplate;
class Sprite;
class SpriteAtlas;
} // namespace Engine

namespace GameModules
{
namespace Internal
{
// How one kind of packaged resource is loaded and given back; defined for const Engine::Asset
// (text and data assets by catalogue key), const Engine::ObjectTemplate, Engine::Sprite (a
// sprite reference) and Engine::SpriteAtlas. Load gives null for a resource that is not there.
template <class T> struct ResourceLoader
{
    static std::shared_ptr<T> Load(const std::string& path);
    static void Release(const std::string& path);
};

template <>
std::shared_ptr<const Engine::Asset> ResourceLoader<const Engine::Asset>::Load(const std::string& path);
template <> void ResourceLoader<const Engine::Asset>::Release(const std::string& path);
template <>
std::shared_ptr<const Engine::ObjectTemplate>
ResourceLoader<const Engine::ObjectTemplate>::Load(const std::string& path);
template <> void ResourceLoader<const Engine::ObjectTemplate>::Release(const std::string& path);
template <> std::shared_ptr<Engine::Sprite> ResourceLoader<Engine::Sprite>::Load(const std::string& path);
template <> void ResourceLoader<Engine::Sprite>::Release(const std::string& path);
template <>
std::shared_ptr<Engine::SpriteAtlas> ResourceLoader<Engine::SpriteAtlas>::Load(const std::string& path);
template <> void ResourceLoader<Engine::SpriteAtlas>::Release(const std::string& path);
} // namespace Internal

// The cache in front of the engine's loaders: packaged resources by path and bundles by file, each
// loaded at most once until it is removed. Main thread only.
class GameAssetManager : public VornFramework::Singleton<GameAssetManager>
{
public:
    static constexpr const char* TAG = "GameAssetManager";

    // The cached resource, else a fresh load (cached when found). A path is always asked for with
    // the same type; another type gives null and an error line.
    template <class T> std::shared_ptr<T> LoadAsset(const std::string& assetPath)
    {
        if (assetPath.empty())
        {
            LogEmptyPath();
            return nullptr;
        }
        if (auto found = _loadedAssetsMap.find(assetPath); found != _loadedAssetsMap.end())
        {
            if (found->second.type != std::type_index(typeid(T)))
            {
                LogWrongType(assetPath);
                return nullptr;
            }
            return std::static_pointer_cast<T>(std::const_pointer_cast<void>(found->second.object));
        }
        std::shared_ptr<T> loaded = Internal::ResourceLoader<T>::Load(assetPath);
        if (!loaded)
        {
            LogMissing(assetPath);
            return nullptr;
        }
        _loadedAssetsMap[assetPath] = {std::type_index(typeid(T)), loaded,
                                       [assetPath] { Internal::ResourceLoader<T>::Release(assetPath); }};
        return loaded;
    }

    static std::shared_ptr<const Engine::ObjectTemplate> LoadPrefab(const std::string& assetPath);
    static std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& assetPath);
    static std::shared_ptr<Engine::SpriteAtlas> LoadSpriteAtlas(const std::string& assetPath);
    // Null when the atlas is missing or has no such sprite.
    static std::shared_ptr<Engine::Sprite> LoadSpriteFromAtlas(const std::string& atlasPath,
                                                               const std::string& spriteName);
    // Null when there is no such template.
    Engine::GameObject* LoadAndInstantiatePrefab(const std::string& assetPath, Engine::GameObject* parent);

    void RemoveAsset(const std::string& assetPath);
    // Forgets the first path holding this object; nothing for an object not cached.
    void RemoveAsset(const std::shared_ptr<const void>& object);

    // A cached bundle still loaded, else the file loaded now (null when it is no bundle).
    std::shared_ptr<AssetBundle> LoadAssetBundle(const std::filesystem::path& bundlePath);
    void RemoveAssetBundle(const std::shared_ptr<AssetBundle>& bundle, bool unloadAllLoadedObjects);

    // Forgets every cached resource (bundles stay).
    void Unload();

private:
    friend class Vorn::Singleton<GameAssetManager>;
    GameAssetManager() = default;

    struct Cached
    {
        std::type_index type = std::type_index(typeid(void));
        std::shared_ptr<const void> object;
        std::function<void()> release;
    };

    static void LogEmptyPath();
    static void LogMissing(const std::string& assetPath);
    static void LogWrongType(const std::string& assetPath);

    std::map<std::string, Cached> _loadedAssetsMap;
    std::map<std::string, std::shared_ptr<AssetBundle>> _loadedABMap;
};
} // namespace GameModules
