/*
 * Mimics texture bookkeeping without pixels, handing out ids and remembering sizes so that callers
 * behave as with a drawing backend.
 */
#include "Engine/Render/NullRenderBackend.h"

#include "Engine/Debug.h"

#include <SDL2/SDL_surface.h>

namespace Engine
{
TextureId NullRenderBackend::CreateTexture(SDL_Surface* argb)
{
    if (!argb)
        return 0;
    // Ids count up from 1 and are not returned to use on destruction, so 0 stays free to signal
    // failure and a stale id does not name a newer texture.
    TextureId id = _next++;
    _textures[id] = {argb->w, argb->h};
    ++_created;
    return id;
}

TextureId NullRenderBackend::CopyTexture(TextureId source, int, int, int width, int height)
{
    if (!_textures.contains(source) || width <= 0 || height <= 0)
        return 0;
    TextureId id = _next++;
    _textures[id] = {width, height};
    ++_created;
    return id;
}

void NullRenderBackend::DestroyTexture(TextureId texture)
{
    _textures.erase(texture);
}

void NullRenderBackend::Draw(const DrawList& list, const Color&)
{
    _lastCommands = list.Size();
}

bool NullRenderBackend::SaveScreenshot(const std::string& path)
{
    Debug::LogWarning("Screenshot " + path + " not written: the null renderer has no picture");
    return false;
}
} // namespace Engine
