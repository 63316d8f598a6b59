#include "Engine/Core/Internal/TemplateBuilder.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/Internal/DetailAccess.h"
#include "Engine/Core/Internal/Lifecycle.h"
#include "Engine/Core/JsonMath.h"
#include "Engine/Debug.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <set>
#include <typeindex>
#include <vector>

namespace Engine::Detail
{
namespace
{
using A = DetailAccess;
using nlohmann::json;

bool IsNumberArray(const json& value, size_t minSize, size_t maxSize)
{
    if (!value.is_array() || value.size() < minSize || value.size() > maxSize)
        return false;
    for (const json& item : value)
        if (!item.is_number())
            return false;
    return true;
}

// Rect faults are worded from "rect"; the node's place is put in front by the caller.
bool ValidateRect(const json& rect, std::string& error)
{
    if (!rect.is_object())
    {
        error = "rect: expected an object";
        return false;
    }
    struct Rule
    {
        const char* key;
        size_t minSize;
        size_t maxSize;
        bool numberAllowed;
    };
    static constexpr Rule rules[] = {
        {"anchorMin", 2, 2, false}, {"anchorMax", 2, 2, false}, {"pivot", 2, 2, false},
        {"pos", 2, 3, false},       {"size", 2, 2, false},      {"scale", 2, 3, true},
    };
    for (const Rule& rule : rules)
    {
        auto it = rect.find(rule.key);
        if (it == rect.end())
            continue;
        if ((rule.numberAllowed && it->is_number()) || IsNumberArray(*it, rule.minSize, rule.maxSize))
            continue;
        error =
            fmt::format("rect.{}: expected {} numbers{}", rule.key,
                        rule.minSize == rule.maxSize ? fmt::format("{}", rule.minSize)
                                                     : fmt::format("{} to {}", rule.minSize, rule.maxSize),
                        rule.numberAllowed ? " or one number" : "");
        return false;
    }
    if (auto it = rect.find("rot"); it != rect.end() && !it->is_number())
    {
        error = "rect.rot: expected a number";
        return false;
    }
    return true;
}

// A node's place as the child indexes from the root; its text ("children[0].children[2]") is
// made only for a fault, so a deep tree holds no text per level while it is checked.
std::string Where(const std::vector<size_t>& path)
{
    std::string where;
    for (size_t index : path)
        where += fmt::format("{}children[{}]", where.empty() ? "" : ".", index);
    return where;
}

std::string Prefix(const std::vector<size_t>& path)
{
    return path.empty() ? std::string() : Where(path) + ".";
}

bool ValidateNode(const json& node, std::vector<size_t>& path, std::string& error)
{
    if (path.size() >= MaxTemplateDepth)
    {
        error = fmt::format("{}: objects nested deeper than {}", Where(path), MaxTemplateDepth);
        return false;
    }
    if (!node.is_object())
    {
        error = (path.empty() ? std::string("the template") : Where(path)) + ": expected an object";
        return false;
    }
    if (auto it = node.find("name"); it != node.end() && !it->is_string())
    {
        error = Prefix(path) + "name: expected a string";
        return false;
    }
    if (auto it = node.find("active"); it != node.end() && !it->is_boolean())
    {
        error = Prefix(path) + "active: expected true or false";
        return false;
    }
    if (auto it = node.find("rect"); it != node.end() && !ValidateRect(*it, error))
    {
        error = Prefix(path) + error;
        return false;
    }
    if (auto it = node.find("components"); it != node.end())
    {
        if (!it->is_array())
        {
            error = Prefix(path) + "components: expected a list";
            return false;
        }
        for (size_t i = 0; i < it->size(); ++i)
        {
            const json& component = (*it)[i];
            auto type = component.is_object() ? component.find("type") : component.end();
            if (!component.is_object() || type == component.end() || !type->is_string())
            {
                error = fmt::format("{}components[{}]: expected an object with a \"type\" string",
                                    Prefix(path), i);
                return false;
            }
            if (!ComponentRegistry::IsRegistered(type->get_ref<const std::string&>()))
            {
                error = fmt::format("{}components[{}]: unknown component type \"{}\"", Prefix(path), i,
                                    type->get_ref<const std::string&>());
                return false;
            }
        }
    }
    if (auto it = node.find("children"); it != node.end())
    {
        if (!it->is_array())
        {
            error = Prefix(path) + "children: expected a list";
            return false;
        }
        for (size_t i = 0; i < it->size(); ++i)
        {
            path.push_back(i);
            const bool valid = ValidateNode((*it)[i], path, error);
            path.pop_back();
            if (!valid)
                return false;
        }
    }
    return true;
}

Vector2 ReadVector2(const json& value)
{
    return value.get<Vector2>();
}

Vector3 ReadScale(const json& value)
{
    if (value.is_number())
    {
        const float s = value.get<float>();
        return {s, s, 1.0f};
    }
    Vector3 scale = value.get<Vector3>();
    if (value.size() == 2)
        scale.z = 1.0f;
    return scale;
}

void ApplyRect(RectTransform& rect, const json& node)
{
    auto it = node.find("rect");
    if (it == node.end())
        return;
    const json& r = *it;
    if (auto v = r.find("anchorMin"); v != r.end())
        rect.SetAnchorMin(ReadVector2(*v));
    if (auto v = r.find("anchorMax"); v != r.end())
        rect.SetAnchorMax(ReadVector2(*v));
    if (auto v = r.find("pivot"); v != r.end())
        rect.SetPivot(ReadVector2(*v));
    if (auto v = r.find("size"); v != r.end())
        rect.SetSizeDelta(ReadVector2(*v));
    if (auto v = r.find("pos"); v != r.end())
    {
        const Vector3 pos = v->get<Vector3>();
        rect.SetAnchoredPosition(pos.XY());
        const Vector3 local = rect.LocalPosition();
        rect.SetLocalPosition({local.x, local.y, pos.z});
    }
    if (auto v = r.find("scale"); v != r.end())
        rect.SetLocalScale(ReadScale(*v));
    if (auto v = r.find("rot"); v != r.end())
        rect.SetLocalRotation(v->get<float>());
}

struct PendingFields
{
    Component* component;
    const json* fields;
    const std::string* type;
};

GameObject* BuildNode(const json& node, GameObject* parent, Scene* scene, bool isRoot,
                      std::vector<PendingFields>& pending)
{
    GameObject* object = CreateObject(node.value("name", std::string("GameObject")), parent, scene);
    // Nothing wakes until the whole tree and its fields are in place: the root stays inactive
    // while building.
    A::ActiveSelf(*object) = isRoot ? false : node.value("active", true);
    A::ActiveInHierarchy(*object) = false;
    ApplyRect(*object->GetRectTransform(), node);
    if (auto components = node.find("components"); components != node.end())
        for (const json& fields : *components)
        {
            const std::string& type = fields.at("type").get_ref<const std::string&>();
            if (Component* component = ComponentRegistry::Create(type, *object))
                pending.push_back({component, &fields, &type});
        }
    if (auto children = node.find("children"); children != node.end())
        for (const json& child : *children)
            BuildNode(child, object, nullptr, false, pending);
    return object;
}

std::string FallbackName(const json& node, std::string_view key)
{
    if (node.is_object())
        if (auto name = node.find("name"); name != node.end() && name->is_string())
            return name->get<std::string>();
    return std::string(key);
}

json SerializeNode(const GameObject& object, const TemplateContext& context)
{
    static std::set<std::type_index> s_warnedTypes;
    json node = json::object();
    node["name"] = object.Name();
    node["active"] = object.ActiveSelf();
    const RectTransform& rect = *object.GetRectTransform();
    node["rect"] = {
        {"anchorMin", rect.AnchorMin()}, {"anchorMax", rect.AnchorMax()},
        {"pivot", rect.Pivot()},         {"pos", Vector3(rect.AnchoredPosition(), rect.LocalPosition().z)},
        {"size", rect.SizeDelta()},      {"scale", rect.LocalScale()},
        {"rot", rect.LocalRotation()},
    };
    json components = json::array();
    for (const auto& component : object.Components())
    {
        if (component.get() == &rect || component->IsDestroyPending())
            continue;
        const std::string& type = ComponentRegistry::NameOf(*component);
        if (type.empty())
        {
            if (s_warnedTypes.insert(typeid(*component)).second)
                Debug::LogWarning(
                    fmt::format("[Template] A component of '{}' has no registered type and is not copied",
                                object.Name()));
            continue;
        }
        json fields = json::object();
        ComponentRegistry::Write(*component, fields, context);
        fields["type"] = type;
        components.push_back(std::move(fields));
    }
    if (!components.empty())
        node["components"] = std::move(components);
    if (object.ChildCount() > 0)
    {
        json children = json::array();
        for (const GameObject* child : object.Children())
            if (!child->IsDestroyPending())
                children.push_back(SerializeNode(*child, context));
        node["children"] = std::move(children);
    }
    return node;
}
} // namespace

bool ValidateTemplate(const json& node, std::string& error)
{
    std::vector<size_t> path;
    return ValidateNode(node, path, error);
}

void LogBrokenTemplate(std::string_view key, std::string_view detail)
{
    Debug::LogError(fmt::format("[Template] \"{}\" is broken: {}; using an empty object", key, detail));
}

GameObject* BuildEmpty(std::string name, GameObject* parent, Scene* scene)
{
    return CreateObject(std::move(name), parent, scene);
}

GameObject* BuildValidated(const json& node, std::string_view key, GameObject* parent, Scene* scene)
{
    std::vector<PendingFields> pending;
    GameObject* root = nullptr;
    std::string failure;
    try
    {
        root = BuildNode(node, parent, scene, true, pending);
        const TemplateContext context(root, key);
        for (const PendingFields& p : pending)
        {
            try
            {
                ComponentRegistry::Read(*p.type, *p.component, *p.fields, context);
            }
            catch (const std::exception& e)
            {
                failure = fmt::format("fields of {} on '{}': {}", *p.type, p.component->Name(), e.what());
                break;
            }
        }
    }
    catch (const std::exception& e)
    {
        failure = e.what();
    }
    if (!failure.empty())
    {
        LogBrokenTemplate(key, failure);
        if (root)
            DestroyNow(*root);
        return BuildEmpty(FallbackName(node, key), parent, scene);
    }
    root->SetActive(node.value("active", true));
    return root;
}

GameObject* BuildFromJson(const json& node, std::string_view key, GameObject* parent, Scene* scene)
{
    std::string error;
    if (!ValidateTemplate(node, error))
    {
        LogBrokenTemplate(key, error);
        return BuildEmpty(FallbackName(node, key), parent, scene);
    }
    return BuildValidated(node, key, parent, scene);
}

json SerializeTree(const GameObject& root)
{
    const TemplateContext context(const_cast<GameObject*>(&root), root.Name());
    return SerializeNode(root, context);
}
} // namespace Engine::Detail
