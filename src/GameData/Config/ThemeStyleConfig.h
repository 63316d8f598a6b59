#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine
{
class Sprite;
}

namespace VornFramework
{
// The header pictures of the four theme styles: a packaged config (label "game_config") whose
// fields are sprite references.
class ThemeStyleConfig
{
public:
    std::string style_spring;
    std::string style_summer;
    std::string style_autumn;
    std::string style_winter;

    // The registered config; null before the packaged configs have loaded.
    static std::shared_ptr<ThemeStyleConfig> Instance();

    // The header of a style id; any id other than the four seasons shows the spring header.
    std::shared_ptr<Engine::Sprite> GetStyle(const std::string& id) const;
    // The field a style id selects.
    const std::string& StyleReference(const std::string& id) const;
};

void from_json(const nlohmann::ordered_json& json, ThemeStyleConfig& config);
} // namespace VornFramework
