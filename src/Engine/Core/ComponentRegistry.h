#pragma once

#include "Engine/Core/TemplateContext.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Engine
{
class Component;
class GameObject;

// Component types by the name templates use ("Image", "Button", ...). Each subsystem registers
// its types from an explicit function (RegisterCoreComponents, RegisterUiComponents, ...), never
// from static initialisers.
//
// fromJson is called after the whole tree of a template exists and before any Awake, with the
// component's JSON object (its "type" key included): void(T&, const nlohmann::json&) or
// void(T&, const nlohmann::json&, const TemplateContext&). What it throws makes the template
// broken. toJson (optional) writes the fields back, for cloning live objects.
class ComponentRegistry
{
public:
    using Creator = std::function<Component*(GameObject&)>;
    using Reader = std::function<void(Component&, const nlohmann::json&, const TemplateContext&)>;
    using Writer = std::function<void(const Component&, nlohmann::json&, const TemplateContext&)>;

    template <typename T> static void Register(std::string name)
    {
        Register<T>(std::move(name), [](T&, const nlohmann::json&) {});
    }

    template <typename T, typename FromJson> static void Register(std::string name, FromJson fromJson)
    {
        RegisterEntry(std::move(name), typeid(T), MakeCreator<T>(), MakeReader<T>(std::move(fromJson)), {});
    }

    template <typename T, typename FromJson, typename ToJson>
    static void Register(std::string name, FromJson fromJson, ToJson toJson)
    {
        Writer writer;
        if constexpr (std::is_invocable_v<ToJson, const T&, nlohmann::json&, const TemplateContext&>)
            writer =
                [f = std::move(toJson)](const Component& c, nlohmann::json& j, const TemplateContext& ctx)
            { f(static_cast<const T&>(c), j, ctx); };
        else
            writer = [f = std::move(toJson)](const Component& c, nlohmann::json& j, const TemplateContext&)
            { f(static_cast<const T&>(c), j); };
        RegisterEntry(std::move(name), typeid(T), MakeCreator<T>(), MakeReader<T>(std::move(fromJson)),
                      std::move(writer));
    }

    static bool IsRegistered(std::string_view name);
    // The registered name of a component's exact type; empty when it has none.
    static const std::string& NameOf(const Component& component);
    // Adds a default component of that type to the object; null when the name is unknown.
    static Component* Create(std::string_view name, GameObject& object);
    // Applies the fields; false (and nothing thrown) when the name is unknown. Exceptions from
    // the reader pass through to the caller, which knows the template key to log.
    static bool Read(std::string_view name, Component& component, const nlohmann::json& fields,
                     const TemplateContext& context);
    // Writes the fields; false when the type has no writer.
    static bool Write(const Component& component, nlohmann::json& fields, const TemplateContext& context);

    static void Clear();

private:
    static void RegisterEntry(std::string name, std::type_index type, Creator creator, Reader reader,
                              Writer writer);

    template <typename T> static Creator MakeCreator()
    {
        return [](GameObject& object) -> Component* { return AddTo<T>(object); };
    }

    template <typename T> static Component* AddTo(GameObject& object);

    template <typename T, typename FromJson> static Reader MakeReader(FromJson fromJson)
    {
        if constexpr (std::is_invocable_v<FromJson, T&, const nlohmann::json&, const TemplateContext&>)
            return [f = std::move(fromJson)](Component& c, const nlohmann::json& j,
                                             const TemplateContext& ctx) { f(static_cast<T&>(c), j, ctx); };
        else
            return [f = std::move(fromJson)](Component& c, const nlohmann::json& j, const TemplateContext&)
            { f(static_cast<T&>(c), j); };
    }
};

template <typename T> Component* ComponentRegistry::AddTo(GameObject& object)
{
    return object.AddComponent<T>();
}
} // namespace Engine
