/*
 * Keeps instances for reuse: each item has a list of idle handles, and _spawned records what is
 * out, with the item it returns to and an optional countdown. Get moves an instance from the first
 * to the second, making one when none is idle; Release moves it back, and Update calls Release
 * when a countdown has run out. Instances can be destroyed elsewhere, so both lists hold handles
 * and Prune drops the dead ones. A shared list of pools, entered once a pool is both awake and
 * named, serves lookup by name.
 */
#include "Engine/Pool/ObjectPool.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/TemplateContext.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{
std::vector<ObjectPool*>& Registry()
{
    static std::vector<ObjectPool*> pools;
    return pools;
}
} // namespace

// The registry holds raw pointers, so a pool must leave it before its memory goes, or Find would
// read a dead object.
ObjectPool::~ObjectPool()
{
    Unregister();
}

// Pools are tried in the order they registered. One whose destruction is pending is passed over,
// so a replacement of the same name can be found while the old pool still exists.
ObjectPool* ObjectPool::Find(std::string_view poolName)
{
    for (ObjectPool* pool : Registry())
    {
        if (pool->_poolName == poolName && !pool->IsDestroyPending() &&
            !pool->GetGameObject()->IsDestroyPending())
        {
            return pool;
        }
    }
    return nullptr;
}

ObjectPool* ObjectPool::Create(std::string poolName, GameObject* parent)
{
    GameObject* object = GameObject::Create("Pool_" + poolName, parent);
    auto* pool = object->AddComponent<ObjectPool>();
    pool->SetPoolName(std::move(poolName));
    return pool;
}

// Leaves the registry under the old name and enters it again at the end. An empty name, or a call
// before Awake, leaves the pool unregistered.
void ObjectPool::SetPoolName(std::string poolName)
{
    Unregister();
    _poolName = std::move(poolName);
    Register();
}

// Called from both SetPoolName and Awake, so either may come first: the one that completes the
// pair of name and _awake does the registering.
void ObjectPool::Register()
{
    if (!_awake || _registered || _poolName.empty())
    {
        return;
    }
    if (Find(_poolName) != nullptr)
    {
        Debug::LogWarning("[ObjectPool] a second pool named \"" + _poolName + "\"; Find keeps the first");
    }
    Registry().push_back(this);
    _registered = true;
}

void ObjectPool::Unregister()
{
    if (_registered)
    {
        std::erase(Registry(), this);
        _registered = false;
    }
}

void ObjectPool::Awake()
{
    _awake = true;
    Register();
    // This is the one place where preload is read; an item added after Awake gets idle instances
    // ahead of time only through a direct PreWarm call.
    for (const auto& item : _items)
    {
        PreWarm(item->name, item->preload);
    }
}

void ObjectPool::AddItem(std::string itemName, std::shared_ptr<const ObjectTemplate> itemTemplate,
                         float autoRelease)
{
    if (!itemTemplate)
    {
        Debug::LogError("[ObjectPool] " + _poolName + ": item \"" + itemName + "\" has no template");
        return;
    }
    // An item with a known name is changed in place, because entries in _spawned keep a raw
    // pointer to it.
    if (Item* existing = FindItem(itemName))
    {
        existing->source = std::move(itemTemplate);
        existing->autoRelease = autoRelease;
        return;
    }
    auto item = std::make_unique<Item>();
    item->name = std::move(itemName);
    item->source = std::move(itemTemplate);
    item->autoRelease = autoRelease;
    // Items are held through unique_ptr, so growth of the vector does not move them and the
    // pointers in _spawned stay valid.
    _items.push_back(std::move(item));
}

void ObjectPool::AddItem(std::string itemName, const GameObject& original, float autoRelease)
{
    AddItem(std::move(itemName), ObjectTemplate::FromObject(original), autoRelease);
}

bool ObjectPool::HasItem(std::string_view itemName) const
{
    return FindItem(itemName) != nullptr;
}

ObjectPool::Item* ObjectPool::FindItem(std::string_view itemName)
{
    for (const auto& item : _items)
    {
        if (item->name == itemName)
        {
            return item.get();
        }
    }
    return nullptr;
}

const ObjectPool::Item* ObjectPool::FindItem(std::string_view itemName) const
{
    return const_cast<ObjectPool*>(this)->FindItem(itemName);
}

// The new instance is in neither list yet; the caller has to record it as idle or spawned.
GameObject* ObjectPool::MakeInstance(Item& item)
{
    GameObject* instance = item.source->Instantiate(GetGameObject());
    instance->SetName(item.name);
    return instance;
}

void ObjectPool::PreWarm(std::string_view itemName, int count)
{
    Item* item = FindItem(itemName);
    if (item == nullptr)
    {
        Debug::LogWarning("[ObjectPool] " + _poolName + ": no item \"" + std::string(itemName) +
                          "\" to pre-warm");
        return;
    }
    // Dead handles would count as idle and leave the item short. With 4 live instances and a count
    // of 10 the loop makes 6; with 10 or more it makes none.
    Prune();
    while (static_cast<int>(item->idle.size()) < count)
    {
        GameObject* instance = MakeInstance(*item);
        instance->SetActive(false);
        item->idle.push_back(instance->GetHandle());
    }
}

GameObject* ObjectPool::Get(std::string_view itemName, GameObject* parent)
{
    Item* item = FindItem(itemName);
    if (item == nullptr)
    {
        Debug::LogError("[ObjectPool] " + _poolName + ": no item \"" + std::string(itemName) + "\"");
        return nullptr;
    }
    // Pruning first means that the handle taken from the back below still leads to a live object.
    // The instance released last is reused first.
    Prune();
    GameObject* instance = nullptr;
    if (!item->idle.empty())
    {
        instance = item->idle.back().Get();
        item->idle.pop_back();
    }
    else
    {
        instance = MakeInstance(*item);
    }
    instance->SetParent(parent != nullptr ? parent : GetGameObject(), false);
    instance->SetActive(true);
    // No auto-release is stored as -1, not 0, because Update counts down from 0 upwards and would
    // hand the instance back on its next run.
    _spawned.push_back({instance->GetHandle(), item, item->autoRelease > 0.0f ? item->autoRelease : -1.0f});
    return instance;
}

GameObject* ObjectPool::Get(std::string_view itemName, Vector3 worldPosition, GameObject* parent)
{
    GameObject* instance = Get(itemName, parent);
    if (instance != nullptr)
    {
        instance->GetTransform()->SetPosition(worldPosition);
    }
    return instance;
}

// The result points into _spawned and is valid only until that vector changes. The null test keeps
// a null argument from matching an entry whose object is gone.
ObjectPool::Spawned* ObjectPool::FindSpawned(const GameObject* object)
{
    for (auto& s : _spawned)
    {
        if (object != nullptr && s.object.Get() == object)
        {
            return &s;
        }
    }
    return nullptr;
}

bool ObjectPool::Release(GameObject* object)
{
    Spawned* spawned = FindSpawned(object);
    if (spawned == nullptr || object->IsDestroyPending())
    {
        Debug::LogWarning("[ObjectPool] " + _poolName + ": released an object it does not hold out: " +
                          (object != nullptr ? object->Name() : std::string("null")));
        return false;
    }
    // Copied out now, since the erase below invalidates spawned. Erasing before SetActive also
    // means that a second Release from the object's OnDisable is refused, so it cannot be parked
    // twice.
    Item* item = spawned->item;
    std::erase_if(_spawned, [object](const Spawned& s) { return s.object.Get() == object; });
    // Deactivate first, so the object's OnDisable still sees where it was.
    object->SetActive(false);
    object->SetParent(GetGameObject(), false);
    item->idle.push_back(object->GetHandle());
    return true;
}

void ObjectPool::ReleaseAfter(GameObject* object, float seconds)
{
    if (seconds <= 0.0f)
    {
        Release(object);
        return;
    }
    // The new time replaces a countdown already running, including the one Get set from
    // autoRelease.
    if (Spawned* spawned = FindSpawned(object))
    {
        spawned->releaseIn = seconds;
        return;
    }
    Debug::LogWarning("[ObjectPool] " + _poolName + ": ReleaseAfter of an object it does not hold out");
}

void ObjectPool::ReleaseAll()
{
    Prune();
    // Release erases from _spawned, so the objects are collected first. Deactivating one may run
    // code that releases or destroys another; the lookup in the second loop skips those, and until
    // it succeeds the pointer is only compared.
    std::vector<GameObject*> out;
    for (const auto& s : _spawned)
    {
        out.push_back(s.object.Get());
    }
    for (GameObject* object : out)
    {
        if (FindSpawned(object) != nullptr)
        {
            Release(object);
        }
    }
}

void ObjectPool::Update()
{
    // A little slack, so that three frames of 0.1 s make the 0.3 s they add up to.
    constexpr float kSlack = 1e-4f;
    const float dt = Time::DeltaTime();
    // Collected first for the same reason as in ReleaseAll: Release must not erase from _spawned
    // while the loop walks it.
    std::vector<GameObject*> due;
    for (auto& s : _spawned)
    {
        if (s.releaseIn >= 0.0f && s.object)
        {
            s.releaseIn -= dt;
            if (s.releaseIn <= kSlack)
            {
                due.push_back(s.object.Get());
            }
        }
    }
    for (GameObject* object : due)
    {
        if (FindSpawned(object) != nullptr)
        {
            Release(object);
        }
    }
}

// Run before idle lists are counted or taken from. It may move entries of _spawned, so a pointer
// from FindSpawned must not be kept across it.
void ObjectPool::Prune()
{
    // Objects destroyed by someone else are simply forgotten.
    std::erase_if(_spawned, [](const Spawned& s) { return !s.object || s.object->IsDestroyPending(); });
    for (const auto& item : _items)
    {
        std::erase_if(item->idle, [](const Handle<GameObject>& h) { return !h || h->IsDestroyPending(); });
    }
}

bool ObjectPool::IsSpawned(const GameObject* object) const
{
    // The lookup has to come first: its success proves that object is not null before it is
    // dereferenced.
    return const_cast<ObjectPool*>(this)->FindSpawned(object) != nullptr && !object->IsDestroyPending();
}

// A const method cannot prune, so it leaves out the entries Prune would drop. IdleCount does the
// same.
int ObjectPool::SpawnedCount() const
{
    return static_cast<int>(std::count_if(_spawned.begin(), _spawned.end(),
                                          [](const Spawned& s)
                                          { return s.object && !s.object->IsDestroyPending(); }));
}

int ObjectPool::IdleCount(std::string_view itemName) const
{
    const Item* item = FindItem(itemName);
    if (item == nullptr)
    {
        return 0;
    }
    return static_cast<int>(std::count_if(item->idle.begin(), item->idle.end(),
                                          [](const Handle<GameObject>& h)
                                          { return h && !h->IsDestroyPending(); }));
}

void ObjectPool::ReadJson(ObjectPool& pool, const nlohmann::json& json, const TemplateContext& context)
{
    // The name is set before the items are looked at, so a pool without an "items" array still
    // gets it.
    pool.SetPoolName(json.value("poolName", std::string()));
    const auto items = json.find("items");
    if (items == json.end() || !items->is_array())
    {
        return;
    }
    for (const auto& entry : *items)
    {
        const std::string name = entry.value("name", std::string());
        const std::string key = entry.value("template", std::string());
        if (name.empty() || key.empty())
        {
            Debug::LogError("[ObjectPool] " + std::string(context.Key()) +
                            ": pool item without name or template");
            continue;
        }
        pool.AddItem(name, ObjectTemplate::Load(key), entry.value("autoRelease", 0.0f));
        pool.FindItem(name)->preload = std::max(0, entry.value("preload", 0));
    }
}
} // namespace Engine
