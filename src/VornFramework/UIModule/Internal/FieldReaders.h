#pragma once

// Internal to the view framework's and the widgets' template readers.

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/JsonMath.h"
#include "Engine/Core/TemplateContext.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace VornFramework::Detail
{
// Sets field from key when the template has it.
template <typename T> void ReadField(const nlohmann::json& j, const char* key, T& field)
{
    if (auto found = j.find(key); found != j.end())
        field = found->template get<T>();
}

// A reference to an object below the template's root, written as its path ("" is the root).
// A path that leads nowhere breaks the template, as a wrong reference should.
inline Engine::GameObject* ReadObject(const nlohmann::json& j, const char* key,
                                      const Engine::TemplateContext& context)
{
    auto found = j.find(key);
    if (found == j.end())
        return nullptr;
    const std::string path = found->get<std::string>();
    Engine::GameObject* object = context.Resolve(path);
    if (object == nullptr)
        throw std::invalid_argument(std::string(key) + ": no object \"" + path + "\"");
    return object;
}

inline void ReadRef(const nlohmann::json& j, const char* key, const Engine::TemplateContext& context,
                    Engine::Handle<Engine::GameObject>& field)
{
    if (Engine::GameObject* object = ReadObject(j, key, context))
        field = object->GetHandle();
}

// A component reference: the T on the object at the path.
template <typename T>
void ReadRef(const nlohmann::json& j, const char* key, const Engine::TemplateContext& context,
             Engine::Handle<T>& field)
{
    Engine::GameObject* object = ReadObject(j, key, context);
    if (object == nullptr)
        return;
    T* component = object->GetComponent<T>();
    if (component == nullptr)
        throw std::invalid_argument(std::string(key) + ": \"" + object->Name() + "\" has no such component");
    field = Engine::MakeHandle(component);
}

// A list of component references, each written as its object's path.
template <typename T>
void ReadRefs(const nlohmann::json& j, const char* key, const Engine::TemplateContext& context,
              std::vector<Engine::Handle<T>>& field)
{
    auto found = j.find(key);
    if (found == j.end())
        return;
    field.clear();
    for (const nlohmann::json& path : *found)
    {
        nlohmann::json one = {{"ref", path}};
        Engine::Handle<T> handle;
        ReadRef(one, "ref", context, handle);
        field.push_back(handle);
    }
}
} // namespace VornFramework::Detail
