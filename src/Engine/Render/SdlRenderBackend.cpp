/*
 * Turns a draw list into SDL_Renderer calls and owns the window or surface, the renderer and the
 * textures behind the ids. Both factories end in Setup, which makes the white texture and, only on
 * a software renderer, the two caches that Draw then tries before stretching or blending. Draw
 * walks the commands in order, tracking the current clip, and sends each down one path: mesh,
 * solid fill, resized copy or plain texture copy. SaveScreenshot reads back what was drawn, so it
 * belongs between Draw and Present.
 */
#include "Engine/Render/SdlRenderBackend.h"

#include "Engine/Debug.h"
#include "Engine/Render/ScaledVariantCache.h"
#include "Engine/Render/SurfaceOps.h"
#include "Engine/Render/TranslucentFillCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cmath>

namespace Engine
{
namespace
{
// Red sits in the top byte and alpha in the lowest: 0xff800040 gives a tint of 255, 128, 0 and an
// alpha of 64. The values stay on the texture until set again, so they are set before a quad is
// drawn from it.
void SetColor(SDL_Texture* texture, uint32_t rgba)
{
    SDL_SetTextureColorMod(texture, uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8));
    SDL_SetTextureAlphaMod(texture, uint8_t(rgba));
}

bool Covers(const SDL_Rect& r, int width, int height)
{
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= width && r.y + r.h >= height;
}

// Looks only at the first command, since a later fill would come after something already drawn on
// the uncleared screen.
bool CoversScreen(const DrawList& list, int width, int height)
{
    if (list.Commands().empty())
        return false;
    const DrawCommand& c = list.Commands().front();
    // The UI draws inside a clip of the whole screen, which takes nothing away.
    const bool unclipped = c.clip == 0 || Covers(list.Clips()[c.clip - 1], width, height);
    // Each condition rules out a way for old pixels to show through: a texture may have clear
    // parts, a turned quad may miss the corners, and an alpha below 255 blends with what was
    // there.
    return c.kind == EDrawKind::Quad && c.texture == 0 && unclipped && c.angle == 0.0f && c.flip == 0 &&
           (c.color & 0xff) == 0xff && c.dst.x <= 0.0f && c.dst.y <= 0.0f &&
           c.dst.x + c.dst.w >= float(width) && c.dst.y + c.dst.h >= float(height);
}

// The accelerated render driver SDL_CreateRenderer would pick (the hint's, else the first that
// is accelerated), or -1.
int AcceleratedDriver()
{
    // An unset or empty hint accepts the first accelerated driver. A hint that names no
    // accelerated driver ends in -1, which leads to the software renderer.
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i)
    {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || (info.flags & SDL_RENDERER_ACCELERATED) == 0)
            continue;
        if (!wanted || !*wanted || SDL_strcasecmp(wanted, info.name) == 0)
            return i;
    }
    return -1;
}

// A GL renderer on a window made without GL makes SDL destroy and re-create the window, which
// costs most of the start-up: the window is made for the renderer from the start.
Uint32 WindowFlagsFor(int driver)
{
    SDL_RendererInfo info;
    if (driver < 0 || SDL_GetRenderDriverInfo(driver, &info) != 0)
        return 0;
    // Comparing six letters without regard to case also matches SDL's "opengles" and "opengles2"
    // drivers, which need a GL window as well.
    return SDL_strncasecmp(info.name, "opengl", 6) == 0 ? SDL_WINDOW_OPENGL : 0;
}
} // namespace

// On an early return the half-built backend is destroyed by its unique_ptr; the destructor checks
// every handle for null, so a failure after the window was made still closes it.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateWindowed(const WindowOptions& options)
{
    std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
    // A driver of -1 adds no GL flag to the window and skips the accelerated attempt below.
    const int driver = options.software ? -1 : AcceleratedDriver();
    Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0) | WindowFlagsFor(driver);
    backend->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
    if (!backend->_window)
    {
        Debug::LogError(std::string("Cannot create the window: ") + SDL_GetError());
        return nullptr;
    }
    // A software window shows its frames through SDL's own window surface, not through a GL
    // texture (SDL's default on X11), which would load GL after all.
    if (options.software)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (driver >= 0)
        backend->_renderer =
            SDL_CreateRenderer(backend->_window, driver,
                               SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    // Reached with no renderer in three cases: software was asked for, no accelerated driver was
    // found, or creating the accelerated renderer failed.
    if (!backend->_renderer)
        backend->_renderer = SDL_CreateRenderer(backend->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!backend->_renderer)
    {
        Debug::LogError(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    return backend->Setup() ? std::move(backend) : nullptr;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height)
{
    std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
    // The renderer draws straight into this surface without owning it, so the backend keeps it and
    // frees it after the renderer.
    backend->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (backend->_surface)
        backend->_renderer = SDL_CreateSoftwareRenderer(backend->_surface);
    if (!backend->_renderer)
    {
        Debug::LogError(std::string("Cannot create the offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    return backend->Setup() ? std::move(backend) : nullptr;
}

// Must run after the renderer exists and before any drawing. On failure the factories drop the
// backend and return null.
bool SdlRenderBackend::Setup()
{
    SDL_Surface* white = SurfaceOps::CreateSurface(1, 1);
    SDL_FillRect(white, nullptr, 0xffffffff);
    _white = SDL_CreateTextureFromSurface(_renderer, white);
    SDL_FreeSurface(white);
    if (!_white)
    {
        Debug::LogError(std::string("Cannot create a texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(_white, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // Asks the renderer itself rather than the options, so a window that fell back to software
    // gets the caches too.
    if (SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    {
        _variants = std::make_unique<ScaledVariantCache>(_renderer);
        _fills = std::make_unique<TranslucentFillCache>(_renderer);
    }
    return true;
}

SdlRenderBackend::~SdlRenderBackend()
{
    // The order matters: the caches and textures belong to the renderer and must go while it still
    // exists, and the renderer must go before the surface or window it draws to.
    _variants.reset();
    _fills.reset();
    for (Entry& entry : _textures)
    {
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
        if (entry.pixels)
            SDL_FreeSurface(entry.pixels);
    }
    if (_white)
        SDL_DestroyTexture(_white);
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
    if (_window)
        SDL_DestroyWindow(_window);
}

int SdlRenderBackend::Width() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderBackend::Height() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

// Ids are the slot index plus one, which leaves 0 free to mean no texture and failure. The surface
// stays the caller's, to be freed by the caller.
TextureId SdlRenderBackend::CreateTexture(SDL_Surface* argb)
{
    if (!argb)
        return 0;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, argb);
    if (!texture)
    {
        Debug::LogError(std::string("Cannot create a texture: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Only the scaled-copy cache reads the pixels later, so without it the duplicate would just
    // cost memory.
    Entry entry{texture, _variants ? SDL_DuplicateSurface(argb) : nullptr};
    // The id freed last is reused first: after ids 1 to 3 are made and 2 is destroyed, the next
    // texture goes to index 1 and is 2 again.
    if (!_free.empty())
    {
        TextureId id = _free.back();
        _free.pop_back();
        _textures[id - 1] = entry;
        return id;
    }
    _textures.push_back(entry);
    return TextureId(_textures.size());
}

void SdlRenderBackend::DestroyTexture(TextureId texture)
{
    // Id 0, an id never handed out and one already destroyed are all ignored; without the last
    // test a second call would put the same id on the free list twice.
    if (texture == 0 || texture > _textures.size() || !_textures[texture - 1].texture)
        return;
    // The id may be handed out again, and a resized copy left under it would then be drawn in
    // place of the new texture.
    if (_variants)
        _variants->Forget(texture);
    Entry& entry = _textures[texture - 1];
    SDL_DestroyTexture(entry.texture);
    if (entry.pixels)
        SDL_FreeSurface(entry.pixels);
    // The emptied slot makes GetSdlTexture return null for this id until it is reused.
    entry = Entry();
    _free.push_back(texture);
}

TextureId SdlRenderBackend::CopyTexture(TextureId source, int x, int y, int width, int height)
{
    SDL_Texture* from = GetSdlTexture(source);
    if (!from || width <= 0 || height <= 0)
        return 0;
    // Drawn unblended into a target of the region's size and read back: the copy then becomes an
    // ordinary texture, made from a surface like every other.
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* target =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    TextureId id = 0;
    if (argb && target)
    {
        // The previous target is remembered and put back, so a copy made while drawing into
        // another target does not redirect what follows.
        SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
        const SDL_Rect region{x, y, width, height};
        SDL_SetRenderTarget(_renderer, target);
        // Without blending, the alpha values are written as they are rather than mixed with the
        // target's undefined content. Afterwards the mode returns to blending, which CreateTexture
        // gives its textures.
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
        // The read-back has to happen while the target is still set, because it reads from the
        // current target.
        const bool copied = SDL_RenderCopy(_renderer, from, &region, nullptr) == 0 &&
                            SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb->pixels,
                                                 argb->pitch) == 0;
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(_renderer, previous);
        if (copied)
            id = CreateTexture(argb);
    }
    if (id == 0)
        Debug::LogError(std::string("Cannot copy a texture region: ") + SDL_GetError());
    if (target)
        SDL_DestroyTexture(target);
    if (argb)
        SDL_FreeSurface(argb);
    return id;
}

SDL_Texture* SdlRenderBackend::GetSdlTexture(TextureId texture) const
{
    return texture == 0 || texture > _textures.size() ? nullptr : _textures[texture - 1].texture;
}

size_t SdlRenderBackend::ScaledCopyCount() const
{
    return _variants ? _variants->Count() : 0;
}

// Starts by lifting the clip, so that a clear reaches the whole screen and the clip tracked below
// truly begins at 0. The caches are moved on once per call, which makes one Draw one frame for
// them.
void SdlRenderBackend::Draw(const DrawList& list, const Color& clear)
{
    uint32_t background = clear.ToRgba32();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, uint8_t(background >> 24), uint8_t(background >> 16),
                           uint8_t(background >> 8), uint8_t(background));
    // A screen whose first quad is an opaque fill over all of it needs no clearing first.
    if (!CoversScreen(list, Width(), Height()))
        SDL_RenderClear(_renderer);
    if (_variants)
        _variants->BeginFrame();
    if (_fills)
        _fills->BeginFrame();

    const std::vector<SDL_Rect>& clips = list.Clips();
    const std::vector<SDL_Vertex>& vertices = list.Vertices();
    const std::vector<int>& indices = list.Indices();
    uint16_t clip = 0;
    for (const DrawCommand& command : list.Commands())
    {
        // Clip numbers are one-based, with 0 for none. SDL is told only when the number changes,
        // so runs of commands under one clip cost a single call.
        if (command.clip != clip)
        {
            clip = command.clip;
            SDL_RenderSetClipRect(_renderer, clip ? &clips[clip - 1] : nullptr);
        }
        if (clip && (clips[clip - 1].w <= 0 || clips[clip - 1].h <= 0))
            continue;
        SDL_Texture* texture = GetSdlTexture(command.texture);
        // An id whose texture is gone draws nothing; falling through would paint a solid quad in
        // its place. Id 0 goes on as a plain coloured shape.
        if (command.texture && !texture)
            continue;
        if (command.kind == EDrawKind::Mesh)
        {
            // The vertex pointer is moved to the command's first vertex, so its indices count from
            // there: with firstVertex 40, index 2 means vertex 42.
            SDL_RenderGeometry(_renderer, texture, vertices.data() + command.firstVertex, command.vertexCount,
                               indices.data() + command.firstIndex, command.indexCount);
            continue;
        }
        const bool turned = command.angle != 0.0f || command.flip != 0;
        if (!texture && !turned)
        {
            uint32_t c = command.color;
            // Fill is tried only for translucent colours. When it returns false, the ordinary
            // blended fill below does the work.
            if (_fills && (c & 0xff) != 0xff && _fills->Fill(command.dst, c))
                continue;
            // An opaque fill is a plain copy; blending it per pixel changes nothing.
            SDL_SetRenderDrawBlendMode(_renderer,
                                       (c & 0xff) == 0xff ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(_renderer, uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8),
                                   uint8_t(c));
            SDL_RenderFillRectF(_renderer, &command.dst);
            continue;
        }
        // Turned or flipped quads are kept out because the resized copy is drawn upright. The
        // texture test comes first, so the one-based id is known to be valid before it indexes the
        // entries.
        if (texture && !turned &&
            DrawScaledCopy(command, command.texture, _textures[command.texture - 1].pixels, command.src))
            continue;
        // Solid quads that are turned come through here as the white pixel stretched and tinted,
        // since SDL's rectangle fill cannot rotate.
        SDL_Texture* source = texture ? texture : _white;
        const SDL_Rect* src = texture ? &command.src : nullptr;
        SetColor(source, command.color);
        // The null centre makes SDL turn the quad about the middle of its destination.
        if (turned)
            SDL_RenderCopyExF(_renderer, source, src, &command.dst, command.angle, nullptr,
                              SDL_RendererFlip(command.flip));
        else
            SDL_RenderCopyF(_renderer, source, src, &command.dst);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// Returning false means nothing was drawn, and Draw stretches the original instead.
bool SdlRenderBackend::DrawScaledCopy(const DrawCommand& command, TextureId texture, SDL_Surface* pixels,
                                      const SDL_Rect& src)
{
    if (!_variants)
        return false;
    // Edges are rounded, not the size: slices that share an edge (a sliced frame) then meet on
    // the same pixel, neither overlapping (a darker seam when translucent) nor leaving a gap.
    const int x = int(std::lround(command.dst.x));
    const int y = int(std::lround(command.dst.y));
    // With x 10.4 and width 5.3 the edges 10.4 and 15.7 round to 10 and 16, giving a width of 6,
    // and a neighbour starting at 15.7 begins on 16. Rounding the width itself would give 5 and
    // leave column 15 empty.
    int w = int(std::lround(command.dst.x + command.dst.w)) - x;
    int h = int(std::lround(command.dst.y + command.dst.h)) - y;
    // A region at its own size needs no resampling, and an empty or very large one is left to the
    // ordinary path. The upper limit also keeps the sizes within the 16 bits the cache key has for
    // them.
    if ((w == src.w && h == src.h) || w <= 0 || h <= 0 || w > 4096 || h > 4096)
        return false;
    ScaledVariantCache::Copy copy = _variants->Find(texture, pixels, src, w, h);
    if (!copy.texture)
        return false;
    SetColor(copy.texture, command.color);
    bool opaque = copy.opaque && (command.color & 0xff) == 0xff;
    // Set on each draw because one copy can be shared by quads of different alpha, and the mode of
    // the last one would otherwise stick.
    SDL_SetTextureBlendMode(copy.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect dst{x, y, w, h};
    SDL_RenderCopy(_renderer, copy.texture, nullptr, &dst);
    return true;
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path)
{
    int w = Width(), h = Height();
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = frame && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels,
                                            frame->pitch) == 0;
    if (ok)
    {
        // The frame is opaque; a cleared alpha channel must not turn the PNG see-through.
        SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
        for (int y = 0; y < h; ++y)
        {
            // The pitch counts bytes and may exceed four times the width, so the row is found on a
            // byte pointer before the cast to pixels.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(frame->pixels) + y * frame->pitch);
            for (int x = 0; x < w; ++x)
                row[x] |= 0xff000000u;
        }
        ok = IMG_SavePNG(frame, path.c_str()) == 0;
    }
    if (!ok)
        Debug::LogError("Cannot save the screenshot " + path + ": " + SDL_GetError());
    if (frame)
        SDL_FreeSurface(frame);
    return ok;
}

// SDL does not promise to keep the drawn frame after this, so the next Draw must cover or clear
// the whole screen again.
void SdlRenderBackend::Present()
{
    SDL_RenderPresent(_renderer);
}
} // namespace Engine
