#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector3.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class GameObject;
class ObjectTemplate;
class TemplateContext;

// A named pool of reusable objects made from named item templates ("Tile" holds "TileView",
// "TileView_Rocket", ...). Get hands out an idle instance (or makes one) and activates it;
// Release deactivates it and parks it under the pool's own object until the next Get. Pools
// register by name while they live, so views find them with ObjectPool::Find.
// Template fields: {"type": "ObjectPool", "poolName": "Tile", "items": [{"name": "TileView",
// "template": "<asset key>" or "object": "<path of an object in this template>",
// "preload": 10, "autoRelease": 0.3}]}. autoRelease (seconds, 0 = never) hands an instance
// back by itself that long after each Get, as effects that play once want.
class ObjectPool final : public Behaviour
{
public:
    ~ObjectPool() override;

    // The live pool of that name, or null.
    static ObjectPool* Find(std::string_view poolName);
    // A new pool on a new object (under parent, or a scene root).
    static ObjectPool* Create(std::string poolName, GameObject* parent = nullptr);

    const std::string& PoolName() const { return _poolName; }
    void SetPoolName(std::string poolName);

    // Items from a template: an asset key, or a copy of a live object (kept as a template).
    void AddItem(std::string itemName, std::shared_ptr<const ObjectTemplate> itemTemplate,
                 float autoRelease = 0.0f);
    void AddItem(std::string itemName, const GameObject& original, float autoRelease = 0.0f);
    bool HasItem(std::string_view itemName) const;
    // Makes idle instances until the item has at least `count` of them.
    void PreWarm(std::string_view itemName, int count);

    // An active instance under parent (the pool's object when null), keeping the template's
    // local placement. Null, logged, for an item the pool does not have.
    GameObject* Get(std::string_view itemName, GameObject* parent = nullptr);
    // The same, placed at a world position.
    GameObject* Get(std::string_view itemName, Vector3 worldPosition, GameObject* parent);
    // False (logged) for an object this pool did not hand out or already has back.
    bool Release(GameObject* object);
    // Hands the object back after that many seconds of game time (at once for 0 or less).
    void ReleaseAfter(GameObject* object, float seconds);
    void ReleaseAll();

    bool IsSpawned(const GameObject* object) const;
    int SpawnedCount() const;
    int IdleCount(std::string_view itemName) const;

    static void ReadJson(ObjectPool& pool, const nlohmann::json& json, const TemplateContext& context);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Item
    {
        std::string name;
        std::shared_ptr<const ObjectTemplate> source;
        float autoRelease = 0.0f;
        int preload = 0;
        std::vector<Handle<GameObject>> idle;
    };
    struct Spawned
    {
        Handle<GameObject> object;
        Item* item = nullptr;
        // Seconds left until it goes back by itself; negative when it waits for Release.
        float releaseIn = -1.0f;
    };

    Item* FindItem(std::string_view itemName);
    const Item* FindItem(std::string_view itemName) const;
    Spawned* FindSpawned(const GameObject* object);
    GameObject* MakeInstance(Item& item);
    void Register();
    void Unregister();
    void Prune();

    std::string _poolName;
    std::vector<std::unique_ptr<Item>> _items;
    std::vector<Spawned> _spawned;
    bool _awake = false;
    bool _registered = false;
};
} // namespace Engine
