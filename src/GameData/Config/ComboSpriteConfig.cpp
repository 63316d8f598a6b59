/*
 * Loads the table of combo pictures once and finds the sprite for a combo count. LoadConfig fills
 * the shared _config through Parse and passes it to the callback; Unload drops it so that the next
 * load starts again.
 */
#include "GameData/Config/ComboSpriteConfig.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Core/JsonInput.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Vorn.Runtime/Log/Log.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace VornFramework
{
void ComboSpriteConfig::LoadConfig(std::function<void(const ComboSpriteConfig&)> callback)
{
    // With the table cached, the callback runs before LoadConfig returns; otherwise it runs when
    // the load completes.
    if (_config)
    {
        if (callback)
            callback(*_config);
        return;
    }
    Engine::AssetCatalogue::Default().LoadAsync(AssetKey).Then(
        [callback = std::move(callback)](const Engine::AssetPtr& asset)
        {
            // Several loads can be under way at once; the first to finish fills the table and
            // later ones reuse it.
            if (!_config)
            {
                // A failed load caches an empty table, so it is not tried again until Unload.
                _config = std::make_shared<const ComboSpriteConfig>(
                    asset && asset->IsValid() ? Parse(asset->Bytes()) : ComboSpriteConfig());
                Engine::AssetCatalogue::Default().Release(asset);
            }
            if (callback)
                callback(*_config);
        });
}

std::shared_ptr<Engine::Sprite> ComboSpriteConfig::GetComboSprite(int32_t combo) const
{
    // Combo 1 takes index 0 and combo 10 index 9. Everything else takes Combo_End, which covers 11
    // and up but also 0 and negative counts.
    const std::string& reference =
        combo >= 1 && combo <= 10 ? Combo[static_cast<size_t>(combo - 1)] : Combo_End;
    // Callers must expect null, as an entry without a reference has no sprite.
    return reference.empty() ? nullptr : Engine::SpriteAtlas::Resolve(reference);
}

ComboSpriteConfig ComboSpriteConfig::Parse(const std::string& text)
{
    ComboSpriteConfig config;
    auto json = Engine::ParseJsonInput(text, "the combo sprite config");
    if (!json.is_object())
    {
        Vorn::Log::E("RemoteConfig",
                     std::string(AssetKey) + " is not a JSON object; the combo has no pictures");
        return config;
    }
    // A missing or non-string key leaves its field as it was, so one bad entry does not spoil the
    // others.
    auto read = [&json](const std::string& key, std::string& out)
    {
        if (auto it = json.find(key); it != json.end() && it->is_string())
            out = it->get<std::string>();
    };
    for (size_t i = 0; i < config.Combo.size(); ++i)
        read("Combo_" + std::to_string(i + 1), config.Combo[i]);
    read("Combo_End", config.Combo_End);
    return config;
}

void ComboSpriteConfig::Unload()
{
    // References that callbacks received point into this object, so they must not be used
    // afterwards.
    _config.reset();
}
} // namespace VornFramework
