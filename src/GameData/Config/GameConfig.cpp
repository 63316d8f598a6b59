/*
 * Fills the registry with config objects and tells listeners when that is done. Start-up registers
 * the remote-fed and file-backed configs synchronously, then loads the labelled assets; the
 * continuation turns them into objects through a table keyed by asset name, runs the caller's
 * callback and raises the completion event. A failed load takes the same last two steps, so
 * waiting code goes on. The stored main thread id decides whether a fetch handler runs inline or
 * is posted.
 */
#include "GameData/Config/GameConfig.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/JsonInput.h"
#include "Engine/Core/MainThreadQueue.h"
#include "GameData/Config/GameConfiguration.h"
#include "GameData/Config/Internal/RemoteConfigBinding.h"
#include "GameData/Config/ItemConfig.h"
#include "GameData/Config/LevelConfig.h"
#include "GameData/Config/ThemeStyleConfig.h"
#include "GameData/Download/CDNConfig.h"
#include "GameData/Reward/LevelRewardConfig.h"
#include "GameData/Reward/StarRewardConfig.h"
#include "GameData/StorageConfig/MainLevelConfig.h"
#include "GameData/StorageConfig/ThemeStorageConfig.h"
#include "TileGamePlay/ComboConfig.h"

#include <exception>
#include <stdexcept>

namespace VornFramework
{
namespace
{
// Packaged configs are JSON assets named after their type ("ItemConfig.json"); each type the game
// packages registers its reader here.
using PackagedReader = std::function<void(GameConfig& registry, const Engine::Asset& asset)>;

// The lambda captures nothing; T is fixed at compile time, which lets readers of unrelated types
// share one signature in the table.
template <class T> PackagedReader ReaderOf()
{
    return [](GameConfig& registry, const Engine::Asset& asset)
    {
        std::string error;
        const auto json = Engine::ParseOrderedJsonInput(asset.Text(), asset.Key(), &error);
        // The throw carries the parser's message to the catch in RegisterPackagedConfigs, which
        // logs it and goes on with the next asset.
        if (json.is_discarded())
            throw std::runtime_error(error);
        // The object is registered after from_json has returned, so an exception halfway leaves
        // the registry as it was.
        auto config = std::make_shared<T>();
        from_json(json, *config);
        registry.RegisterConfig(std::move(config));
    };
}

// Keys are compared with the asset's Name(). A new packaged type needs an entry here, or its asset
// is skipped with a warning.
const std::map<std::string, PackagedReader>& PackagedReaders()
{
    static const std::map<std::string, PackagedReader> readers = {
        {"ItemConfig", ReaderOf<ItemConfig>()}, {"ThemeStyleConfig", ReaderOf<ThemeStyleConfig>()}};
    return readers;
}
} // namespace

void GameConfig::Init()
{
    _mainThread = std::this_thread::get_id();
}

void GameConfig::InitGameConfig(std::function<void()> callBack)
{
    // Must run on the main thread: the fetch handlers bound below compare their own thread with
    // this id.
    _mainThread = std::this_thread::get_id();
    // The check keeps a repeated start-up from registering the component type twice.
    if (!Engine::ComponentRegistry::IsRegistered("GameConfiguration"))
        GameModules::RegisterGameConfigurationComponent();
    // These four go back to built-in values on a repeated call, while their hooks stay bound once.
    // The three configs after them are kept when present.
    RegisterRemoteConfig<LevelRewardConfig>();
    RegisterRemoteConfig<StarRewardConfig>();
    RegisterRemoteConfig<TileGamePlay::ComboConfig>();
    RegisterRemoteConfig<LevelConfig>();
    // The content start-up may have built these already for a content host; keep what it built.
    if (!GetConfig<CDNConfig>())
        RegisterRemoteConfig<CDNConfig>();
    if (!GetConfig<MainLevelConfig>())
        RegisterConfig(StorageConfigBase::Create<MainLevelConfig>());
    if (!GetConfig<ThemeStorageConfig>())
        RegisterConfig(StorageConfigBase::Create<ThemeStorageConfig>());

    Engine::AssetCatalogue::Default()
        .LoadByLabelAsync(ConfigLabel)
        .Then(
            [this, callBack](const std::vector<Engine::AssetPtr>& assets)
            {
                // The order matters: the readers take their text from the assets, so the release
                // comes after them, and callBack runs before the listeners with the packaged
                // configs already in place.
                RegisterPackagedConfigs(assets);
                Engine::AssetCatalogue::Default().Release(assets);
                if (callBack)
                    callBack();
                RaiseConfigLoadComplete();
            })
        .Catch(
            [this, callBack](const std::string& error)
            {
                // The step still completes: lookups of packaged types then give none.
                Vorn::Log::E(Internal::RemoteConfigTag, "packaged configs did not load: " + error);
                if (callBack)
                    callBack();
                RaiseConfigLoadComplete();
            });
}

// Assets fail one by one: an invalid one is passed over silently, an unknown name gives a warning,
// an unreadable one an error. If two assets share a name, the later one replaces the earlier,
// since RegisterConfig overwrites.
void GameConfig::RegisterPackagedConfigs(const std::vector<Engine::AssetPtr>& assets)
{
    for (const auto& asset : assets)
    {
        if (!asset || !asset->IsValid())
            continue;
        auto reader = PackagedReaders().find(asset->Name());
        if (reader == PackagedReaders().end())
        {
            Vorn::Log::W(Internal::RemoteConfigTag,
                         "no config type reads the packaged asset " + asset->Key());
            continue;
        }
        try
        {
            reader->second(*this, *asset);
        }
        catch (const std::exception& e)
        {
            Vorn::Log::E(Internal::RemoteConfigTag, "packaged config {0} is unreadable: {1}", asset->Key(),
                         e.what());
        }
    }
}

int GameConfig::AddConfigLoadComplete(std::function<void()> handler)
{
    // Ids grow from 1 and the map is sorted by id, so handlers run in the order they were added:
    // after 1, 2, 3 and the removal of 2, the next one gets 4 and runs last.
    int id = _nextHandlerId++;
    _configLoadComplete.emplace(id, std::move(handler));
    return id;
}

void GameConfig::RemoveConfigLoadComplete(int id)
{
    _configLoadComplete.erase(id);
}

void GameConfig::RaiseConfigLoadComplete()
{
    // Handlers may remove themselves while the event runs.
    auto handlers = _configLoadComplete;
    // Because this walks a copy, a handler removed during the event still runs this time, and one
    // added waits for the next raise. An exception is logged and the remaining handlers still run.
    for (const auto& [id, handler] : handlers)
    {
        try
        {
            if (handler)
                handler();
        }
        catch (...)
        {
            Vorn::Log::Exception(std::current_exception());
        }
    }
}

void GameConfig::OnMainThread(std::function<void()> action)
{
    if (std::this_thread::get_id() == _mainThread)
        action();
    else
        Engine::MainThreadQueue::Post(std::move(action));
}

void GameConfig::Clear()
{
    // The hooks capture this registry and would keep writing to it, so they are removed while
    // their ids are still known. _nextHandlerId is not reset, so an old id cannot remove a newer
    // handler.
    for (const auto& [type, ids] : _remoteBindings)
    {
        FirebaseUtil::RemoveOnSetDefaultParams(ids.first);
        FirebaseUtil::RemoveOnFetchRemoteSuccess(ids.second);
    }
    _remoteBindings.clear();
    _configMap.clear();
    _configLoadComplete.clear();
    _mainThread = std::this_thread::get_id();
}
} // namespace VornFramework
