/*
 * Maps a style id to a header sprite in two steps: the id selects a reference field, and the atlas
 * resolves that reference. The registry holds the object once the packaged asset has been read.
 */
#include "GameData/Config/ThemeStyleConfig.h"

#include "Engine/Render/SpriteAtlas.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/Internal/JsonFields.h"

#include <nlohmann/json.hpp>

namespace VornFramework
{
std::shared_ptr<ThemeStyleConfig> ThemeStyleConfig::Instance()
{
    return GameConfig::Instance().GetConfig<ThemeStyleConfig>();
}

// Returns a reference into this config, so it must not outlive the object. "style_spring" has no
// test of its own: it takes the final return, as do an empty or unknown id.
const std::string& ThemeStyleConfig::StyleReference(const std::string& id) const
{
    if (id == "style_summer")
        return style_summer;
    if (id == "style_autumn")
        return style_autumn;
    if (id == "style_winter")
        return style_winter;
    return style_spring;
}

std::shared_ptr<Engine::Sprite> ThemeStyleConfig::GetStyle(const std::string& id) const
{
    return Engine::SpriteAtlas::Resolve(StyleReference(id));
}

void from_json(const nlohmann::ordered_json& json, ThemeStyleConfig& config)
{
    const auto& object = Internal::RequireObject(json);
    Internal::ReadField(object, "style_spring", config.style_spring);
    Internal::ReadField(object, "style_summer", config.style_summer);
    Internal::ReadField(object, "style_autumn", config.style_autumn);
    Internal::ReadField(object, "style_winter", config.style_winter);
}
} // namespace VornFramework
