/*
 * Walks the JSON of a theme's background template before it is instantiated and stops at the first
 * object that breaks a rule. IsShowable finds the template and starts the recursion in CheckNode,
 * which carries one object counter and one reason string through the whole tree. The reason is
 * written only on refusal.
 */
#include "Views/Theme/ThemeBackgroundCheck.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Video/VideoPlayer.h"
#include "GameData/StorageAsset/AssetBundle.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

namespace
{
// Names must match exactly, including case. A component type newly used in backgrounds has to be
// added here, or bundles with it are refused.
constexpr std::array<std::string_view, 6> kAllowedComponents = {"Image",      "Text",   "UIParticle",
                                                                "RotateSelf", "Rotate", "VideoPlayer"};
// A background is a handful of objects; a tree far larger is not one of ours.
constexpr int kMaxObjects = 512;

bool IsAllowed(std::string_view type)
{
    for (std::string_view allowed : kAllowedComponents)
    {
        if (allowed == type)
            return true;
    }
    return false;
}

bool CheckNode(const nlohmann::json& node, const GameModules::AssetBundle& bundle, int& objects,
               std::string& reason)
{
    // The counter is shared by the whole tree, so 512 objects pass and the 513th is refused
    // wherever it sits. This also bounds the depth of the recursion.
    if (++objects > kMaxObjects)
    {
        reason = "the background has too many objects";
        return false;
    }
    if (!node.is_object())
    {
        reason = "an object of the background is no JSON object";
        return false;
    }
    if (auto components = node.find("components"); components != node.end() && components->is_array())
    {
        for (const auto& component : *components)
        {
            // An entry that is no object, or has no type, yields an empty name, which the list
            // does not contain.
            const std::string type =
                component.is_object() ? component.value("type", std::string()) : std::string();
            if (!IsAllowed(type))
            {
                reason = "component type \"" + type + "\" is not allowed in a background";
                return false;
            }
            if (type != "VideoPlayer")
                continue;
            const std::string clip = component.value("url", std::string());
            // The clip is looked up by its frame 0; a player without a url is refused too.
            if (clip.empty() || !bundle.Contains(Engine::VideoPlayer::FrameName(clip, 0)))
            {
                reason = "clip \"" + clip + "\" is not in the bundle";
                return false;
            }
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
    {
        for (const auto& child : *children)
        {
            if (!CheckNode(child, bundle, objects, reason))
                return false;
        }
    }
    return true;
}
} // namespace

bool ThemeBackgroundCheck::IsShowable(const GameModules::AssetBundle& bundle, int32_t themeID,
                                      std::string& reason)
{
    // Theme 7 needs a template named "7", the same name ThemeAsset later instantiates.
    auto background = bundle.LoadTemplate(std::to_string(themeID));
    if (!background || !background->IsValid())
    {
        reason = "no background template named " + std::to_string(themeID);
        return false;
    }
    int objects = 0;
    return CheckNode(background->Json(), bundle, objects, reason);
}
