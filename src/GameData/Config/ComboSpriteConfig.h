#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine
{
class Sprite;
}

namespace VornFramework
{
// The combo rank pictures: a packaged config loaded by the key "ComboSpriteConfig.asset" whose
// fields Combo_1 to Combo_10 and Combo_End are sprite references.
class ComboSpriteConfig
{
public:
    static constexpr const char* AssetKey = "ComboSpriteConfig.asset";

    // Combo_1 .. Combo_10.
    std::array<std::string, 10> Combo;
    std::string Combo_End;

    // Calls back at once when the config is loaded; otherwise loads it (completing on a later
    // frame) and calls back then. A missing or broken asset gives a config without pictures.
    static void LoadConfig(std::function<void(const ComboSpriteConfig&)> callback);
    // Combo_1 to Combo_10 for combo 1 to 10, Combo_End for any other value.
    std::shared_ptr<Engine::Sprite> GetComboSprite(int32_t combo) const;

    // The loaded text as a config; fields it lacks stay empty.
    static ComboSpriteConfig Parse(const std::string& text);
    // Forgets the loaded config (tests).
    static void Unload();

private:
    static inline std::shared_ptr<const ComboSpriteConfig> _config;
};
} // namespace VornFramework
