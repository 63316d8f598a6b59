#pragma once

#include "Engine/Render/Sprite.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
struct AtlasFormat;

// Named sprites cut from one picture: an atlas JSON (see AtlasFormat) beside its PNG, as
// tools/atlasbaker writes them into assets/atlases.
class SpriteAtlas
{
public:
    // Null when the JSON or its picture is missing or broken (one log line naming the file).
    static std::shared_ptr<SpriteAtlas> LoadFile(const std::string& jsonPath);
    // The atlas of catalogue key "Atlases/<name>" (assets/atlases/<name>.json when the catalogue
    // does not list it), loaded once and kept.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view name);
    // Starts decoding the picture of that atlas ahead of its Load (see TextureCache::Prefetch);
    // an atlas that cannot be found is left to its Load to report.
    static void Prefetch(std::string_view name);
    // An atlas from memory (a downloaded bundle): its JSON and the bytes of its picture (PNG).
    // Null when either is broken (one log line naming the atlas).
    static std::shared_ptr<SpriteAtlas> FromData(std::string name, std::string_view json,
                                                 std::string_view pictureBytes);
    // A sprite reference as templates write it: "<atlas>/<sprite>", or an image file path under
    // the assets ("Textures/bg.png"). Never null: what cannot be found is a blank sprite, logged
    // once per reference.
    static std::shared_ptr<Sprite> Resolve(std::string_view reference);
    static void ClearCache();

    const std::string& Name() const { return _name; }
    // Null when the atlas has no sprite of that name (logged once per name).
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    bool HasSprite(std::string_view name) const;
    int SpriteCount() const { return int(_sprites.size()); }
    std::vector<std::string> SpriteNames() const;

private:
    static std::shared_ptr<SpriteAtlas> Build(std::string name, const AtlasFormat& format,
                                              const std::shared_ptr<Texture>& texture,
                                              const std::string& origin);

    std::string _name;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _sprites;
    mutable std::set<std::string, std::less<>> _reported;
};
} // namespace Engine
