/*
 * Turns atlas layouts and pictures into named sprites and finds the sprite a template refers to.
 * Resolve tries the bundle, then a lone image, then an atlas through Load, and falls back to a
 * blank sprite. Load goes through LoadFile and Build and keeps the result in one process-wide
 * cache, which also remembers the errors already logged. The cache has no lock, so calls that use
 * it must not overlap between threads.
 */
#include "Engine/Render/SpriteAtlas.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Assets/BundleScope.h"
#include "Engine/Core/Application.h"
#include "Engine/Debug.h"
#include "Engine/Render/AtlasFormat.h"
#include "Engine/Render/TextureCache.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace Engine
{
namespace
{
// The atlas map may hold null for a load that failed, and the image map holds a blank for a
// picture that could not be loaded. Both answers stand until ClearCache.
struct AtlasCache
{
    std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>> byName;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> images;
    std::unordered_set<std::string> reported;
};

AtlasCache& Cache()
{
    static AtlasCache cache;
    return cache;
}

// The set insert succeeds only the first time a key is seen, so repeated failures of one thing log
// a single line. Keys share one set for files and references, which is why references carry a
// prefix.
void ReportOnce(const std::string& what, const std::string& line)
{
    if (Cache().reported.insert(what).second)
        Debug::LogError(line);
}

// An atlas file: its layout and the path of its picture beside it.
struct AtlasFile
{
    AtlasFormat format;
    std::filesystem::path picture;
};

// Nothing when the file is missing or broken; why, as the end of a log line, in problem.
std::optional<AtlasFile> ReadAtlasFile(const std::filesystem::path& jsonPath, std::string& problem)
{
    std::ifstream in(jsonPath, std::ios::binary);
    if (!in)
    {
        problem = " is missing";
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string error;
    std::optional<AtlasFormat> format = AtlasFormat::FromJson(buffer.str(), &error);
    if (!format)
    {
        problem = " is broken: " + error;
        return std::nullopt;
    }
    // The picture's name is taken relative to the layout's folder: "ui/icons.json" naming
    // "icons.png" gives "ui/icons.png".
    std::filesystem::path picture = jsonPath.parent_path() / format->image;
    return AtlasFile{std::move(*format), std::move(picture)};
}
} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Build(std::string name, const AtlasFormat& format,
                                                const std::shared_ptr<Texture>& texture,
                                                const std::string& origin)
{
    // Checked up front against the layout's declared size, since its rectangles are measured in
    // that space. A picture larger than declared is accepted.
    if (texture->Width() < format.width || texture->Height() < format.height)
    {
        ReportOnce(origin, "Sprite atlas " + origin + " is larger than its picture");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->_name = std::move(name);
    for (const AtlasSpriteRect& rect : format.sprites)
    {
        std::array<int, 4> border{rect.border[0], rect.border[1], rect.border[2], rect.border[3]};
        // When two rectangles carry the same name, the later one replaces the earlier. The
        // reference joins atlas and sprite name, such as "icons/star", the form Resolve splits
        // again.
        atlas->_sprites[rect.name] =
            std::make_shared<Sprite>(rect.name, texture, SDL_Rect{rect.x, rect.y, rect.w, rect.h}, border,
                                     atlas->_name + "/" + rect.name);
    }
    return atlas;
}

// Reads the files without looking in or filling the atlas cache; that is left to Load. The atlas
// is named after the file without folder or extension.
std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFile(const std::string& jsonPath)
{
    std::string problem;
    std::optional<AtlasFile> file = ReadAtlasFile(jsonPath, problem);
    if (!file)
    {
        ReportOnce(jsonPath, "Sprite atlas " + jsonPath + problem);
        return nullptr;
    }
    std::shared_ptr<Texture> texture = TextureCache::Load(file->picture.string());
    if (!texture)
        return nullptr;
    return Build(std::filesystem::path(jsonPath).stem().string(), file->format, texture, jsonPath);
}

// Works from memory and is not cached here, so a broken layout is logged on each call.
std::shared_ptr<SpriteAtlas> SpriteAtlas::FromData(std::string name, std::string_view json,
                                                   std::string_view pictureBytes)
{
    std::string error;
    std::optional<AtlasFormat> format = AtlasFormat::FromJson(json, &error);
    if (!format)
    {
        Debug::LogError("Sprite atlas " + name + " is broken: " + error);
        return nullptr;
    }
    std::shared_ptr<Texture> texture = TextureCache::FromImageBytes(pictureBytes, name);
    if (!texture)
        return nullptr;
    return Build(name, *format, texture, name);
}

namespace
{
// The catalogue is asked first; if it knows no path, "icons" becomes "atlases/icons.json" under
// the assets folder.
std::filesystem::path JsonPathOf(const std::string& name)
{
    std::filesystem::path path = AssetCatalogue::Default().PathOf("Atlases/" + name);
    if (path.empty())
        path = std::filesystem::path(Application::AssetsPath()) / "atlases" / (name + ".json");
    return path;
}
} // namespace

// Reads the layout only to learn which picture to prefetch, and builds no atlas. A problem is
// dropped silently because Load reads the file again and reports it.
void SpriteAtlas::Prefetch(std::string_view name)
{
    const std::string key(name);
    // A failed load counts as present too, so it is not read again.
    if (Cache().byName.contains(key))
        return;
    std::string problem;
    if (std::optional<AtlasFile> file = ReadAtlasFile(JsonPathOf(key), problem))
        TextureCache::Prefetch(file->picture.string());
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view name)
{
    AtlasCache& cache = Cache();
    std::string key(name);
    if (auto found = cache.byName.find(key); found != cache.byName.end())
        return found->second;
    std::shared_ptr<SpriteAtlas> atlas = LoadFile(JsonPathOf(key).string());
    // A failed load is remembered too, so a missing atlas costs one log line, not one per frame.
    cache.byName[key] = atlas;
    return atlas;
}

// Where no sprite is found the result is a blank rather than null, so callers can ask for its size
// and draw it without a check.
std::shared_ptr<Sprite> SpriteAtlas::Resolve(std::string_view reference)
{
    // A template built from a bundle names the bundle's own pictures first.
    if (auto fromBundle = BundleScope::SpriteOf(reference))
        return fromBundle;
    std::string ref(reference);
    auto extension = std::filesystem::path(ref).extension().string();
    // The comparison is case-sensitive: "icon.png" is taken as an image, while "icon.PNG" goes on
    // to the atlas path below.
    if (extension == ".png" || extension == ".jpg")
    {
        AtlasCache& cache = Cache();
        if (auto found = cache.images.find(ref); found != cache.images.end())
            return found->second;
        std::shared_ptr<Sprite> sprite =
            Sprite::FromTexture(TextureCache::Load(Application::AssetsPath() + "/" + ref), ref);
        if (!sprite)
            sprite = Sprite::Blank(ref);
        cache.images[ref] = sprite;
        return sprite;
    }
    // The last slash divides the two names, so "menu/icons/star" means sprite "star" in atlas
    // "menu/icons".
    size_t slash = ref.rfind('/');
    if (slash == std::string::npos)
    {
        ReportOnce("ref:" + ref, "Sprite reference \"" + ref + "\" names no atlas");
        return Sprite::Blank(ref);
    }
    std::shared_ptr<SpriteAtlas> atlas = Load(std::string_view(ref).substr(0, slash));
    std::shared_ptr<Sprite> sprite =
        atlas ? atlas->GetSprite(std::string_view(ref).substr(slash + 1)) : nullptr;
    // This blank is made anew on each call, unlike the one for images, so two lookups of a missing
    // sprite return different objects.
    return sprite ? sprite : Sprite::Blank(ref);
}

// Also forgets which errors were logged, so they can appear again. Sprites and atlases still held
// elsewhere live on through their shared pointers, but a later lookup builds new ones.
void SpriteAtlas::ClearCache()
{
    Cache() = AtlasCache();
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const
{
    if (auto found = _sprites.find(name); found != _sprites.end())
        return found->second;
    // The set of names belongs to this atlas, so a missing sprite is warned about once per loaded
    // atlas, and again after a reload. HasSprite asks the same question without a warning.
    if (_reported.insert(std::string(name)).second)
        Debug::LogWarning("Sprite atlas " + _name + " has no sprite \"" + std::string(name) + "\"");
    return nullptr;
}

bool SpriteAtlas::HasSprite(std::string_view name) const
{
    return _sprites.find(name) != _sprites.end();
}

std::vector<std::string> SpriteAtlas::SpriteNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, sprite] : _sprites)
        names.push_back(name);
    return names;
}
} // namespace Engine
