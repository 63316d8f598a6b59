/*
 * Turns JSON from text, files, catalogue assets or live object trees into read-only templates that
 * build game objects. File input passes through FromText, and parsed JSON ends in FromJson, where
 * validation decides once whether the template is usable. A failure still yields a template with a
 * key and a root name, so callers get an object instead of null. Load puts a process-wide cache in
 * front of all this.
 */
#include "Engine/Core/ObjectTemplate.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Internal/TemplateBuilder.h"
#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine
{
namespace
{
// The transparent comparator lets Load search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>>& Cache()
{
    static std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> cache;
    return cache;
}
} // namespace

ObjectTemplate::ObjectTemplate() : _json(std::make_unique<nlohmann::json>()) {}

// Defined here because destroying the unique_ptr needs the complete json type, which the header
// only forward-declares.
ObjectTemplate::~ObjectTemplate() = default;

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Invalid(std::string key)
{
    // The constructor is private, so make_shared could not call it.
    std::shared_ptr<ObjectTemplate> t(new ObjectTemplate());
    t->_rootName = key;
    t->_key = std::move(key);
    return t;
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::FromJson(const nlohmann::json& json, std::string key)
{
    std::shared_ptr<ObjectTemplate> t(new ObjectTemplate());
    t->_key = std::move(key);
    t->_rootName = t->_key;
    // The name is read before validation so that a broken template still instantiates under its
    // own root name.
    if (json.is_object())
        if (auto name = json.find("name"); name != json.end() && name->is_string())
            t->_rootName = name->get<std::string>();
    std::string error;
    if (Detail::ValidateTemplate(json, error))
    {
        *t->_json = json;
        // Set only together with the JSON copy; Instantiate relies on this flag before it uses
        // _json.
        t->_valid = true;
    }
    else
    {
        Detail::LogBrokenTemplate(t->_key, error);
    }
    return t;
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::FromText(std::string_view text, std::string key)
{
    std::string error;
    nlohmann::json json = ParseJsonInput(text, key, &error);
    if (json.is_discarded())
    {
        Detail::LogBrokenTemplate(key, "not valid JSON: " + error);
        return Invalid(std::move(key));
    }
    return FromJson(json, std::move(key));
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::FromFile(const std::string& path, std::string key)
{
    if (key.empty())
        key = path;
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        Detail::LogBrokenTemplate(key, fmt::format("cannot read \"{}\"", path));
        return Invalid(std::move(key));
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), std::move(key));
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::FromObject(const GameObject& object)
{
    return FromJson(Detail::SerializeTree(object), object.Name());
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Load(std::string_view key)
{
    auto& cache = Cache();
    // Broken templates are cached too, so a failed key is neither retried nor logged again until
    // ClearCache.
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    std::shared_ptr<const ObjectTemplate> loaded;
    // An asset root without a catalogue file (tests, tools) holds packaged paths only; asking the
    // catalogue there would only log that it is missing.
    std::error_code ec;
    // With the error_code overload a file system error counts as no catalogue instead of throwing.
    const bool hasCatalogue =
        std::filesystem::exists(std::filesystem::path(Application::AssetsPath()) / "catalogue.json", ec);
    if (hasCatalogue && AssetCatalogue::Default().Contains(key))
    {
        AssetCatalogue& catalogue = AssetCatalogue::Default();
        // The parsed template keeps what it needs; the bytes go back to the catalogue at once.
        AssetPtr asset = catalogue.Load(key);
        loaded = asset->IsValid() ? FromText(asset->Text(), std::string(key))
                                  : Invalid(std::string(key)); // the catalogue logged it
        // Must follow the parse above, which reads the asset's text.
        catalogue.Release(asset);
    }
    else
    {
        // Key "ui/panel" becomes ui/panel.json under the asset root, while "ui/panel.v2" stays as
        // it is because ".v2" counts as an extension.
        std::filesystem::path path = std::filesystem::path(Application::AssetsPath()) / std::string(key);
        if (!path.has_extension())
            path += ".json";
        loaded = FromFile(path.string(), std::string(key));
    }
    cache.emplace(std::string(key), loaded);
    return loaded;
}

void ObjectTemplate::ClearCache()
{
    // Templates still held elsewhere live on through their shared_ptr; the next Load of a key
    // reads it afresh.
    Cache().clear();
}

GameObject* ObjectTemplate::Instantiate(GameObject* parent) const
{
    if (!_valid)
        return Detail::BuildEmpty(_rootName, parent, nullptr);
    return Detail::BuildValidated(*_json, _key, parent, nullptr);
}
} // namespace Engine
