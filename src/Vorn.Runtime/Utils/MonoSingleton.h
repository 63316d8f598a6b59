#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/MonoSingletonAttribute.h"
#include "Vorn.Runtime/Utils/TypeName.h"

#include <exception>
#include <optional>
#include <string>

namespace Vorn
{
namespace Detail
{
// The texts of the game's and the SDK's copies differ by one blank.
std::string AddComponentFailedText(const std::string& name, bool gameTexts);
std::string ShortTypeName(const std::type_info& type);
} // namespace Detail

// Engine-component singleton, created on first read of Instance() the way T's
// MonoSingletonAttribute says, and kept across scene loads unless the attribute says otherwise.
// Main thread only. A second component of T that comes to life while an instance is set
// destroys its own object. Subclasses that override Awake call MonoSingletonBase::Awake first.
template <class T, bool GameTexts> class MonoSingletonBase : public Engine::Behaviour
{
public:
    // The instance, generated when there is none; null when generation failed (logged).
    static T* Instance()
    {
        // A read from T's own Awake during generation must not start a second one.
        if (!InstanceExists() && !_generating)
        {
            _generating = true;
            Generate();
            _generating = false;
        }
        return _instance.Get();
    }
    static bool InstanceExists() { return static_cast<bool>(_instance); }

    // Replaces the instance; allowed only when the attribute says so.
    static void SetInstance(T* value)
    {
        std::optional<MonoSingletonAttribute> attribute = ReadAttribute();
        if (!attribute)
            return;
        if (!attribute->AllowSetInstance)
        {
            Log::E(Name() +
                   " is not allowed to set instances.  Please set the allowSetInstace flag to true to enable "
                   "this feature.");
            return;
        }
        _instance = Engine::Handle<T>(value);
    }

    // Destroys the instance's whole object (or only the component) and clears the instance.
    static void DestroyInstance(bool destroyGameObject)
    {
        T* instance = _instance.Get();
        if (instance == nullptr)
            return;
        if (destroyGameObject)
            Engine::GameObject::Destroy(instance->GetGameObject());
        else
            Engine::GameObject::Destroy(static_cast<Engine::Component*>(instance));
        _instance.Reset();
    }

    // Does nothing; Instance()->Touch() only forces creation.
    void Touch() {}

protected:
    // The creation hook: a duplicate destroys its own object.
    void Awake() override
    {
        T* current = _instance.Get();
        if (current != nullptr && current != static_cast<T*>(this))
            Engine::GameObject::Destroy(GetGameObject());
    }

private:
    static std::string Name() { return Detail::ShortTypeName(typeid(T)); }

    static std::optional<MonoSingletonAttribute> ReadAttribute()
    {
        if constexpr (requires { T::SingletonAttribute(); })
        {
            return MonoSingletonAttribute(T::SingletonAttribute());
        }
        else
        {
            Log::E("Cannot find MonoSingleton attribute on " + Name());
            return std::nullopt;
        }
    }

    static void Generate()
    {
        std::optional<MonoSingletonAttribute> attribute = ReadAttribute();
        if (!attribute)
            return;
        const auto& types = attribute->SingletonCreateTypes;
        for (size_t i = 0; i < types.size(); ++i)
        {
            // Only the last way tried reports why it failed.
            T* created = TryCreate(types[i], *attribute, i + 1 == types.size());
            if (created == nullptr)
                continue;
            _instance = Engine::Handle<T>(created);
            if (!attribute->DestroyOnLoad)
                Engine::GameObject::DontDestroyOnLoad(created->GetGameObject()->Root());
            return;
        }
    }

    static T* TryCreate(EMonoSingletonType type, const MonoSingletonAttribute& attribute, bool report)
    {
        const std::string name = Name();
        auto fail = [&](const std::string& text) -> T*
        {
            if (report)
                Log::E(text);
            return nullptr;
        };
        switch (type)
        {
        case EMonoSingletonType::ExitsInScene:
        {
            T* found = Engine::FindObjectOfType<T>();
            return found ? found
                         : fail("Cannot find an object with a " + name + " .  Please add one to the scene.");
        }
        case EMonoSingletonType::LoadedFromResources:
        {
            const std::string& path = attribute.ResourcesLoadPath;
            if (path.empty())
                return fail("MonoSingletonAttribute.resourcesLoadPath is not a valid Resources location in " +
                            name);
            auto prefab = Engine::ObjectTemplate::Load(path);
            if (!prefab || !prefab->IsValid())
                return fail(
                    "Failed to load prefab with " + name +
                    " component attached to it from folder Resources/" + path +
                    ".  Please add a prefab with the component to that location, or update the location.");
            Engine::GameObject* object = prefab->Instantiate();
            T* component = object ? object->GetComponent<T>() : nullptr;
            if (component == nullptr)
            {
                if (object)
                    Engine::GameObject::Destroy(object);
                std::string prefabName = prefab->RootName().empty() ? path : prefab->RootName();
                return fail("Failed to create instance of prefab " + prefabName + " with component " + name +
                            ".  Please check your memory constraints");
            }
            object->SetName("(Singleton)" + name);
            return component;
        }
        case EMonoSingletonType::CreateOnNewGameObject:
        {
            Engine::GameObject* object = nullptr;
            try
            {
                object = Engine::GameObject::Create("(Singleton)" + name);
            }
            catch (...)
            {
                object = nullptr;
            }
            if (object == nullptr)
                return fail("Failed to create gameobject for instance of " + name +
                            ".  Please check your memory constraints.");
            T* component = nullptr;
            try
            {
                component = object->AddComponent<T>();
            }
            catch (...)
            {
                component = nullptr;
            }
            if (component == nullptr)
            {
                Engine::GameObject::Destroy(object);
                return fail(Detail::AddComponentFailedText(name, GameTexts));
            }
            return component;
        }
        }
        return nullptr;
    }

    static inline Engine::Handle<T> _instance;
    static inline bool _generating = false;
};

// The SDK's engine-component singleton base.
template <class T> using MonoSingleton = MonoSingletonBase<T, false>;
} // namespace Vorn
