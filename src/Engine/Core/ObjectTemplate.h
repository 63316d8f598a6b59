#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Engine
{
class GameObject;

// A JSON description of an object tree, instantiated any number of times. Shape:
//   {
//     "name": "Panel",                     string, default "GameObject"
//     "active": true,                      default true
//     "rect": {                            every key optional
//       "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//       "pos": [0, 0],                     anchored position ([x, y] or [x, y, z])
//       "size": [100, 100],                sizeDelta
//       "scale": [1, 1],                   [x, y], [x, y, z] or one number
//       "rot": 0                           degrees about z, counter-clockwise
//     },
//     "components": [ {"type": "Image", ...fields of that type...}, ... ],
//     "children": [ <same shape>, ... ]
//   }
// Components are created by their registered "type" (ComponentRegistry), fields are applied once
// the whole tree exists, and only then do the objects wake (Awake, OnEnable), as if the tree had
// been activated in one go.
// A broken template (bad JSON, wrong value types, an unknown component type, a field reader
// that throws) is logged once in a line naming its key and instantiates as an empty object.
class ObjectTemplate
{
public:
    static std::shared_ptr<const ObjectTemplate> FromJson(const nlohmann::json& json, std::string key);
    static std::shared_ptr<const ObjectTemplate> FromText(std::string_view text, std::string key);
    // Reads a file; a missing file is a broken template.
    static std::shared_ptr<const ObjectTemplate> FromFile(const std::string& path, std::string key = {});
    // The template saved from a live object tree (components with a registered writer keep
    // their fields; others are recreated with default fields).
    static std::shared_ptr<const ObjectTemplate> FromObject(const GameObject& object);

    // Loads by asset key, once per key: through the asset catalogue when it knows the key, else
    // the packaged file Application::AssetsPath()/<key> (".json" appended without an extension).
    static std::shared_ptr<const ObjectTemplate> Load(std::string_view key);
    static void ClearCache();

    ~ObjectTemplate();

    const std::string& Key() const { return _key; }
    bool IsValid() const { return _valid; }
    const std::string& RootName() const { return _rootName; }
    // The template's JSON (a null value when broken).
    const nlohmann::json& Json() const { return *_json; }

    // Builds the tree under parent (a root of the active scene when null). Never null.
    GameObject* Instantiate(GameObject* parent = nullptr) const;

private:
    ObjectTemplate();
    // A template that instantiates as an empty object; the caller has logged why.
    static std::shared_ptr<const ObjectTemplate> Invalid(std::string key);

    std::string _key;
    std::string _rootName;
    bool _valid = false;
    std::unique_ptr<nlohmann::json> _json;
};
} // namespace Engine
