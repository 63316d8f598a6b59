#pragma once

// Internal to the object core: building object trees from template JSON, and saving live trees
// back to it.

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Engine
{
class GameObject;
class Scene;

namespace Detail
{
// Far deeper than any screen; templates may come from bundles, and building, saving and
// checking a tree all recurse once per level.
constexpr size_t MaxTemplateDepth = 24;

// Checks the template shape; on failure fills error with what is wrong and where.
bool ValidateTemplate(const nlohmann::json& node, std::string& error);
// Builds a tree that passed ValidateTemplate, under parent or as a root of scene (active scene
// when both are null). A field reader that fails is logged and gives an empty object instead.
GameObject* BuildValidated(const nlohmann::json& node, std::string_view key, GameObject* parent,
                           Scene* scene);
// ValidateTemplate, then BuildValidated; a broken node is logged and gives an empty object.
GameObject* BuildFromJson(const nlohmann::json& node, std::string_view key, GameObject* parent, Scene* scene);
GameObject* BuildEmpty(std::string name, GameObject* parent, Scene* scene);
void LogBrokenTemplate(std::string_view key, std::string_view detail);
nlohmann::json SerializeTree(const GameObject& root);
} // namespace Detail
} // namespace Engine
