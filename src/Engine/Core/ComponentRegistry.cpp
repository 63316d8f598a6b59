/*
 * Keeps one process-wide table from component names to type-erased creator, reader and writer
 * functions, plus a reverse map from C++ type to name. Create and Read start from a name; Write
 * starts from a live component, gets its name through NameOf, then follows the same lookup.
 */
#include "Engine/Core/ComponentRegistry.h"

#include "Engine/Debug.h"

#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace Engine
{
namespace
{
struct Entry
{
    std::type_index type;
    ComponentRegistry::Creator creator;
    ComponentRegistry::Reader reader;
    ComponentRegistry::Writer writer;
};

struct RegistryState
{
    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Entry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameByType;
};

RegistryState& State()
{
    // Built on first use, so it exists whenever the first registration comes.
    static RegistryState state;
    return state;
}

const Entry* Find(std::string_view name)
{
    auto& byName = State().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &it->second;
}
} // namespace

void ComponentRegistry::RegisterEntry(std::string name, std::type_index type, Creator creator, Reader reader,
                                      Writer writer)
{
    RegistryState& s = State();
    if (auto it = s.byName.find(name); it != s.byName.end() && it->second.type != type)
        Debug::LogWarning(
            fmt::format("[Template] Component type name \"{}\" registered again for another type", name));
    // The name is copied here first, because the next statement moves it away.
    s.nameByType[type] = name;
    s.byName.insert_or_assign(std::move(name),
                              Entry{type, std::move(creator), std::move(reader), std::move(writer)});
}

bool ComponentRegistry::IsRegistered(std::string_view name)
{
    return Find(name) != nullptr;
}

const std::string& ComponentRegistry::NameOf(const Component& component)
{
    static const std::string empty;
    const auto& nameByType = State().nameByType;
    // typeid gives the dynamic type and the match is exact: a class derived from a registered one
    // has no name unless registered itself.
    auto it = nameByType.find(typeid(component));
    return it == nameByType.end() ? empty : it->second;
}

Component* ComponentRegistry::Create(std::string_view name, GameObject& object)
{
    const Entry* entry = Find(name);
    return entry ? entry->creator(object) : nullptr;
}

bool ComponentRegistry::Read(std::string_view name, Component& component, const nlohmann::json& fields,
                             const TemplateContext& context)
{
    const Entry* entry = Find(name);
    if (!entry)
        return false;
    // A known name without a reader still counts as success.
    if (entry->reader)
        entry->reader(component, fields, context);
    return true;
}

bool ComponentRegistry::Write(const Component& component, nlohmann::json& fields,
                              const TemplateContext& context)
{
    const Entry* entry = Find(NameOf(component));
    if (!entry || !entry->writer)
        return false;
    entry->writer(component, fields, context);
    return true;
}

void ComponentRegistry::Clear()
{
    State() = RegistryState();
}
} // namespace Engine
