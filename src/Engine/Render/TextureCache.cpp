#include "Engine/Render/TextureCache.h"

#include "Engine/Debug.h"

#include <SDL2/SDL_image.h>
#include <unordered_map>
#include <unordered_set>

namespace Engine
{
namespace
{
struct CacheState
{
    std::unordered_map<std::string, std::weak_ptr<Texture>> loaded;
    std::unordered_set<std::string> reported;
    int filesRead = 0;
};

CacheState& State()
{
    static CacheState state;
    return state;
}

// Takes the decoded image.
std::shared_ptr<Texture> FromImage(SDL_Surface* image, const std::string& name)
{
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(image);
    std::shared_ptr<Texture> texture = Texture::FromSurface(argb, name);
    SDL_FreeSurface(argb);
    return texture;
}
} // namespace

std::shared_ptr<Texture> TextureCache::Load(const std::string& path)
{
    CacheState& state = State();
    if (auto found = state.loaded.find(path); found != state.loaded.end())
    {
        if (auto texture = found->second.lock(); texture && texture->IsValid())
            return texture;
    }
    SDL_Surface* image = IMG_Load(path.c_str());
    if (!image)
    {
        if (state.reported.insert(path).second)
            Debug::LogError("Image " + path + " could not be loaded: " + IMG_GetError());
        return nullptr;
    }
    ++state.filesRead;
    std::shared_ptr<Texture> texture = FromImage(image, path);
    if (texture)
        state.loaded[path] = texture;
    return texture;
}

std::shared_ptr<Texture> TextureCache::FromImageBytes(std::string_view bytes, const std::string& name)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* image = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!image)
    {
        Debug::LogError("Image " + name + " could not be read: " + IMG_GetError());
        return nullptr;
    }
    return FromImage(image, name);
}

void TextureCache::Clear()
{
    State() = CacheState();
}

int TextureCache::FilesRead()
{
    return State().filesRead;
}
} // namespace Engine
