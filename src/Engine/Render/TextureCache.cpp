#include "Engine/Render/TextureCache.h"

#include "Engine/Debug.h"

#include <SDL2/SDL_image.h>
#include <future>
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

// Pictures being decoded ahead of their Load, by path. Main thread only, like the cache; the
// workers touch nothing but their own file and surface.
std::unordered_map<std::string, std::future<SDL_Surface*>>& Prefetched()
{
    static std::unordered_map<std::string, std::future<SDL_Surface*>> prefetched;
    return prefetched;
}

// Takes the decoded image; the picture in the pixel format textures are made from.
SDL_Surface* ToArgb(SDL_Surface* image)
{
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(image);
    return argb;
}

// Takes the picture.
std::shared_ptr<Texture> FromArgb(SDL_Surface* argb, const std::string& name)
{
    if (!argb)
        return nullptr;
    std::shared_ptr<Texture> texture = Texture::FromSurface(argb, name);
    SDL_FreeSurface(argb);
    return texture;
}

std::shared_ptr<Texture> FromImage(SDL_Surface* image, const std::string& name)
{
    return FromArgb(ToArgb(image), name);
}

// The decoded picture of a prefetch of path, once it is done; null when there was none or it
// failed (the caller then reads the file itself and reports why).
SDL_Surface* TakePrefetched(const std::string& path)
{
    auto found = Prefetched().find(path);
    if (found == Prefetched().end())
        return nullptr;
    SDL_Surface* argb = found->second.get();
    Prefetched().erase(found);
    return argb;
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
    SDL_Surface* argb = TakePrefetched(path);
    if (!argb)
    {
        SDL_Surface* image = IMG_Load(path.c_str());
        if (!image)
        {
            if (state.reported.insert(path).second)
                Debug::LogError("Image " + path + " could not be loaded: " + IMG_GetError());
            return nullptr;
        }
        argb = ToArgb(image);
    }
    ++state.filesRead;
    std::shared_ptr<Texture> texture = FromArgb(argb, path);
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

void TextureCache::Prefetch(const std::string& path)
{
    if (Prefetched().contains(path))
        return;
    // Set up here, on the calling thread, so the worker's load finds the decoder ready.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        return;
    Prefetched().emplace(path, std::async(std::launch::async,
                                          [path]() -> SDL_Surface*
                                          {
                                              SDL_Surface* image = IMG_Load(path.c_str());
                                              return image ? ToArgb(image) : nullptr;
                                          }));
}

void TextureCache::DropPrefetched()
{
    for (auto& [path, pending] : Prefetched())
        SDL_FreeSurface(pending.get());
    Prefetched().clear();
}
} // namespace Engine
