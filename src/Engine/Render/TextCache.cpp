/*
 * Keeps rasterised texts in a list ordered by use, with a map from settings key to list position,
 * and keeps measured sizes in a separate map. A lookup that misses builds a TextLayout, turns its
 * surface into a texture, stores it and then evicts from the old end until the byte count fits the
 * budget. The functions share one static state and take no lock.
 */
#include "Engine/Render/TextCache.h"

#include "Engine/Render/TextLayout.h"

#include <SDL2/SDL_surface.h>
#include <list>
#include <unordered_map>

namespace Engine
{
namespace
{
struct Entry
{
    std::string key;
    std::shared_ptr<const TextRaster> raster;
    size_t bytes = 0;
};

struct CacheState
{
    // Most recently used at the front.
    std::list<Entry> entries;
    // The keys are views into Entry::key. List nodes do not move, so the views stay valid until
    // their entry is erased; the index entry therefore has to go first.
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index;
    std::unordered_map<std::string, Vector2> measures;
    size_t bytes = 0;
    size_t budget = size_t(32) << 20;
    int hits = 0;
    int misses = 0;
};

CacheState& State()
{
    static CacheState state;
    return state;
}

void Evict(CacheState& state)
{
    // Oldest first; a picture still shown somewhere stays, dropping it would only make a copy.
    for (auto it = state.entries.end(); state.bytes > state.budget && it != state.entries.begin();)
    {
        --it;
        // A count of 1 means only the cache holds the raster. Held ones are stepped over, so the
        // total can stay above the budget.
        if (it->raster.use_count() > 1)
            continue;
        state.bytes -= it->bytes;
        state.index.erase(it->key);
        it = state.entries.erase(it);
    }
}
} // namespace

std::shared_ptr<const TextRaster> TextCache::Get(const TextSettings& settings)
{
    CacheState& state = State();
    std::string key = settings.CacheKey();
    if (auto found = state.index.find(key); found != state.index.end())
    {
        ++state.hits;
        // Moving the node to the front leaves the iterator in the index valid.
        state.entries.splice(state.entries.begin(), state.entries, found->second);
        return found->second->raster;
    }
    ++state.misses;
    TextLayout layout = TextLayout::Build(settings);
    auto raster = std::make_shared<TextRaster>();
    raster->width = layout.Width();
    raster->height = layout.Height();
    raster->lineCount = int(layout.Lines().size());
    raster->truncated = layout.Truncated();
    size_t bytes = 0;
    if (SDL_Surface* surface = layout.Rasterize())
    {
        raster->texture = Texture::FromSurface(surface, "text");
        bytes = size_t(surface->w) * size_t(surface->h) * 4;
        SDL_FreeSurface(surface);
    }
    // The extra 64 makes an entry without a texture count towards the budget too.
    state.entries.push_front({std::move(key), raster, bytes + 64});
    state.index[state.entries.front().key] = state.entries.begin();
    state.bytes += bytes + 64;
    // The local pointer still holds the new raster, so this call cannot evict it.
    Evict(state);
    return raster;
}

Vector2 TextCache::Measure(const TextSettings& settings)
{
    CacheState& state = State();
    std::string key = settings.CacheKey();
    if (auto found = state.measures.find(key); found != state.measures.end())
        return found->second;
    TextLayout layout = TextLayout::Build(settings);
    // Guards the division; the layout itself is in pixels.
    float ppu = settings.pixelsPerUnit > 0.0f ? settings.pixelsPerUnit : 1.0f;
    Vector2 size{layout.Width() / ppu, layout.Height() / ppu};
    // Sizes are small; a plain cap keeps a text that changes every frame from growing it.
    if (state.measures.size() > 4096)
        state.measures.clear();
    state.measures.emplace(std::move(key), size);
    return size;
}

void TextCache::Clear()
{
    CacheState& state = State();
    size_t budget = state.budget;
    state.index.clear();
    state.entries.clear();
    state.measures.clear();
    state.bytes = 0;
    state.hits = state.misses = 0;
    state.budget = budget;
}

void TextCache::SetBudgetBytes(size_t bytes)
{
    // A lower budget takes effect at once, apart from rasters still held elsewhere.
    State().budget = bytes;
    Evict(State());
}

size_t TextCache::CachedBytes()
{
    return State().bytes;
}

size_t TextCache::EntryCount()
{
    return State().entries.size();
}

int TextCache::Hits()
{
    return State().hits;
}

int TextCache::Misses()
{
    return State().misses;
}
} // namespace Engine
